#include "engine/storage/Nrbf.h"

namespace mt::nrbf {
namespace {

// Leaves room for a writer that shares equal strings.
constexpr size_t allowancePerByte = 8;
// An object is never free, however empty: the record built from it is not.
constexpr size_t objectCost = 8;

size_t cost(const auto& content) {
  if constexpr (requires { content.values; }) {
    return objectCost + content.values.size();
  } else {
    return objectCost + content.size();
  }
}

}  // namespace

Link Encoder::place(Link link, Node node) {
  graph.objects.emplace(link.id, std::move(node));
  return link;
}

Decoder::Decoder(std::string_view bytes)
    : graph_(readGraph(bytes)), allowance_(bytes.size() * allowancePerByte) {}

const Instance& Decoder::instance(const Value& value, std::string_view className) {
  const Instance& found = as<Instance>(node(value));
  if (found.type->name != className)
    throw Error("another record stands in place of " + std::string(className));
  return found;
}

const Node& Decoder::node(const Value& value) {
  const Node& found = graph_.objects.at(as<Link>(value).id);
  const size_t price = std::visit([](const auto& content) { return cost(content); }, found);
  if (price > allowance_) throw Error("the data unfolds to more than it could hold");
  allowance_ -= price;
  return found;
}

}  // namespace mt::nrbf
