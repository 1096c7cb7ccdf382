/*
 * Reads an uploaded castle into checked items and writes such items out for a raider. Each record
 * goes through a Fields reader, so a missing, surplus or non-numeric field throws Refusal and no
 * partial castle comes out.
 */
#include "server/Castle.h"

#include <fmt/core.h>

#include "server/Fields.h"

namespace vexhold::server {
namespace {

// Well above the 9 that a floor holds in an honest game.
constexpr std::size_t kMaxItems = 100;
constexpr int kMaxKind = 999;

CastleItem parseItem(std::string_view record) {
    Fields fields(record, '/');
    CastleItem item;
    item.floor = fields.integer(1, kMaxFloors);
    item.type =
        ItemType{fields.integer(static_cast<int>(ItemType::Monster), static_cast<int>(ItemType::Trap))};
    item.kind = fields.integer(1, kMaxKind);
    item.hp = fields.integer();
    item.x = fields.coordinate();
    item.y = fields.coordinate();
    // A trap's record stops at y, so its personality stays 0, and finish() refuses a seventh field
    // there.
    if (item.type == ItemType::Monster) item.personality = fields.integer(0);
    fields.finish();
    return item;
}

}  // namespace

Castle parseCastle(std::string_view layout) {
    // Dropping the final "&" keeps split() from yielding an empty last piece, which parseItem()
    // would refuse. For the same reason a lone "&" is refused, so a parsed castle has at least one
    // item.
    require(layout.ends_with('&'));
    layout.remove_suffix(1);
    Castle castle;
    for (const auto& record : split(layout, '&')) {
        require(castle.size() < kMaxItems);
        castle.push_back(parseItem(record));
    }
    return castle;
}

std::string castleReply(int owner, const Castle& castle) {
    std::string reply;
    for (const auto& item : castle) {
        reply += fmt::format(",{},{},{},{},{},{},{},{},0", owner, item.floor, static_cast<int>(item.type),
                             item.kind, item.hp, item.x, item.y, item.personality);
    }
    return reply;
}

}  // namespace vexhold::server
