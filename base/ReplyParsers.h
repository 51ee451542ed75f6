// Readers of the print service's replies into the order records. The
// replies are JSON of our own: one object per record, with the record's
// members as keys (docs/service-replies.md). A reply comes from outside, so
// every reader checks what it reads: the reply must be whole JSON of at most
// kMaxReplyBytes, nested at most kMaxReplyDepth deep, every member the
// format names must be there with its type, a text may hold at most
// kMaxReplyText bytes and no control character but tab, line feed and
// carriage return, a list at most kMaxReplyItems entries, a number must be
// finite. Members the format does not name are ignored.
//
// Each reader empties the record first and fills it only from a reply it
// read whole: on a bad reply it returns kFailure, leaves the record empty
// and says in problem what was wrong (where in the reply, never the
// reply's own text). Maps are keyed by the entry's position in the reply,
// zero-padded ("00000", "00001", ...), so key order is the reply's order;
// papers are keyed by their name, which must then be unique.
#pragma once

#include <cstddef>
#include <string>

#include "HostTypes.h"

class DovaroMakerList;
class DovaroProductRegistry;
class DovaroSwatchQXList;
class ProductItemQX;

constexpr size_t kMaxReplyBytes = 8 * 1024 * 1024;
constexpr int kMaxReplyDepth = 16;
constexpr size_t kMaxReplyText = 8 * 1024;
constexpr size_t kMaxReplyItems = 10000;

// {"Makers": [{"Id", "ServerAddress", "Code", "LogoAddress"}, ...]}
int32 ReadMakerReply(const std::string& reply, DovaroMakerList& makers, std::string& problem);
// {"Groups": [{"Entries": [main category]}], "Info": {"MakerId", "Updated"}};
// a main category {"Code", "Name", "Entries": [sub-category]}, a
// sub-category {"Code", "Name", "Products": [{"Name", "Description", "Code"}]}
int32 ReadRegistryReply(const std::string& reply, DovaroProductRegistry& registry, std::string& problem);
// The product's maps 1 to 4 and 7 and its four texts; maps 5 and 6 (the
// creator's choices) stay empty.
int32 ReadProductReply(const std::string& reply, ProductItemQX& product, std::string& problem);
// {"Templates": [template]}, each as in a product reply: the product's map 7
// is emptied first and refilled; the rest of the product is kept.
int32 ReadTemplateListReply(const std::string& reply, ProductItemQX& product, std::string& problem);
// {"Swatches": [{"Name", "Code", "Kind", "ColorSpace", "Values": [numbers]}]}
int32 ReadSwatchReply(const std::string& reply, DovaroSwatchQXList& swatches, std::string& problem);
