/*
 * Writes a post's texts and picture into the children of its object, which are found by path, so
 * the template must keep these names.
 */
#include "hub/feed/RizOdazPost.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mt {

REGISTER_COMPONENT(RizOdazPost);

void RizOdazPost::SetUpPost(const std::string& author, const std::string& location, const std::string& body,
                            const std::string& picture) {
  object().child("TopPostBar/Name")->get<Text>()->text = author;
  object().child("TopPostBar/Location")->get<Text>()->text = location;
  object().child("Panel/BodyText")->get<Text>()->text = body;
  Image& postImage = *object().child("PostPicture")->get<Image>();
  // Without a picture the object is hidden, whatever the lookup of the bare folder path gives.
  postImage.object().setActive(!picture.empty());
  postImage.sprite = resources::find<Sprite>("Image/RizOdaz/Memes/" + picture);
}

}  // namespace mt
