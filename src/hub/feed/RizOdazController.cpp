/*
 * Fills the feed when the scene starts and shows one of three pages at a time. Posts come first
 * from an XML resource, in document order, and then from the built-in samples. Both go through
 * AddPost, which makes each post from the template under the news page's content.
 */
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "engine/storage/XmlElement.h"
#include "hub/feed/RizOdazPost.h"

namespace mt {
namespace {

struct SamplePost {
  const char *author, *location, *body;
};

constexpr SamplePost samplePosts[] = {
    {"Zidire Zovava", "Cannery Row", "I hate bugs"},
    {"Barnaby Fritter", "Scotland", "Love my new chicken sandy"},
    {"Zezu Dezedevova", "Tiki Tiki Tiki Tiki Room", "I had too much punch!"},
    {"Cormac Ashgrove", "Cannery Row",
     "Wow there sure are a lot of bugs around here. I don't really mind them but someone should fix this."},
    {"Zidire Zovava", "Cannery Row", "Please send help"},
};

// Fills the hub's feed, and switches between its three pages.
struct RizOdazController : Component {
  static void describe(Type<RizOdazController>& type) {
    using Self = RizOdazController;
    type.field("newsPage", &Self::newsPage, required)
        .field("eventPage", &Self::eventPage, required)
        .field("gamePage", &Self::gamePage, required)
        .field("rizodazPost", &Self::rizodazPost, required)
        .field("newsPageContent", &Self::newsPageContent, required)
        .field("xmlPath", &Self::xmlPath, required)
        .method("NavigateToNewSection", &Self::NavigateToNewSection);
  }

  void onStart() override {
    // The file is parsed whole before its first post is added, and the samples stand outside the
    // guard, so a file that cannot be read still leaves a feed with the samples in it.
    guarded([this] { FillPosts2(); });
    for (const SamplePost& post : samplePosts) AddPost(post.author, post.location, post.body, "");
  }

  void FillPosts2() {
    const auto file = resources::load<TextFile>(xmlPath);
    addPostsIn(XmlElement::parse(file->text, file->label));
  }

  // Handles an element before its children and goes down into every element, post or not, so posts
  // may sit at any depth.
  void addPostsIn(const XmlElement& element) {
    log::info("ELEMENT:<{0}>", element.name);
    for (const auto& [target, value] : element.instructions) log::info("<?{0} {1}?>", target, value);
    if (element.name == "post") {
      const auto attribute = [&](std::string_view key) {
        // An absent attribute reads as empty text, and for "image" that makes SetUpPost hide the
        // picture.
        const std::string* value = element.attributes.find(key);
        return value ? *value : "";
      };
      AddPost(attribute("by"), attribute("location"), element.text, attribute("image"));
    } else if (!element.text.empty()) {
      log::info("TEXT: {}", element.text);
    }
    for (const XmlElement& child : element.children) addPostsIn(child);
    log::info("END</{0}>", element.name);
  }

  void AddPost(const std::string& author, const std::string& location, const std::string& body,
               const std::string& picture) {
    instantiate(rizodazPost, newsPageContent).get<RizOdazPost>()->SetUpPost(author, location, body, picture);
  }

  void NavigateToNewSection(const std::string& location) {
    log::info("Navigating to New view");
    // An unknown name leaves the open page as it is. Without this check none of the three
    // comparisons below would hold, and all pages would be hidden.
    if (location != "news" && location != "events" && location != "games") return;
    newsPage->setActive(location == "news");
    eventPage->setActive(location == "events");
    gamePage->setActive(location == "games");
  }

  Ref<Object> newsPage, eventPage, gamePage;
  Asset<Template> rizodazPost;
  Ref<Transform> newsPageContent;
  std::string xmlPath;  // a text resource
};
REGISTER_COMPONENT(RizOdazController);

}  // namespace
}  // namespace mt
