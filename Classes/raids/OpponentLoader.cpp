/*
 * Fetches an opponent and then that opponent's castle, stores both and opens the battle. The first
 * request goes out when a subclass calls get_battleUserData; each later step starts from the
 * callback of the one before, and only if its deed was saved. `search` keeps the wishes of the
 * subclass across both requests, and `opponent` carries the first reply into the second. Castle
 * items pass through readItem and CastleRoom, which drop what cannot be shown or does not fit.
 */
#include "raids/OpponentLoader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "castle/CastleCapacity.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Random.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"
#include "raids/BattleDummyLayer.h"
#include "raids/BattleLayer.h"
#include "raids/BattleWorldDummyLayer.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr const char* kBattleMusic = "battle2.mp3";
// Eight of the nine are read; the reader steps over the last.
constexpr std::size_t kFieldsOfAnItem = 9;

/// Stricter than `Reply::number`, which would read "nan" as 0.
std::optional<float> coordinate(const std::string& text) {
    float value = 0;
    // from_chars accepts "inf" and "nan" as numbers, so the isfinite test below is needed to turn
    // them away. Empty text, or a value too large for a float, already fails here.
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool isKnownKind(CastleItemType type, int itemno) {
    switch (type) {
        case CastleItemType::Monster: return DB::findMonster(itemno).has_value();
        case CastleItemType::Trap: return DB::findTrap(itemno).has_value();
        // The type is cast from a number in the reply and may be outside the enum; such an item
        // ends here.
        default: return false;
    }
}

/// The item that begins at field `at`, unless its place is no number.
std::optional<CastleItem> readItem(const Reply& reply, std::size_t at) {
    const auto x = coordinate(reply.text(at + 5));
    const auto y = coordinate(reply.text(at + 6));
    if (!x || !y) return {};
    return CastleItem{.userno = reply.integer(at),
                      .floorno = reply.integer(at + 1),
                      .itemtype = static_cast<CastleItemType>(reply.integer(at + 2)),
                      .itemno = reply.integer(at + 3),
                      .hp = reply.integer(at + 4),
                      .posx = *x,
                      .posy = *y,
                      .personality = static_cast<Personality>(reply.integer(at + 7))};
}

/// Takes in what a castle of the opponent's floors can hold, in the order given, of kinds that we can show.
class CastleRoom {
public:
    // The floor count comes from the server while the arrays have a fixed size. A negative count
    // becomes 0, and then no item is taken.
    explicit CastleRoom(int floors) : floors(std::clamp(floors, 0, capacity::kMostFloors)) {}

    bool take(const CastleItem& item) {
        // Floors count from 1. This test must come before the arrays are indexed with floorno - 1.
        if (item.floorno < 1 || item.floorno > floors) return false;
        // A type that is neither trap nor monster is looked up among the monsters, but isKnown
        // refuses it before it takes up a place.
        int& taken = (item.itemtype == CastleItemType::Trap ? traps : monsters)[item.floorno - 1];
        const int places =
            item.itemtype == CastleItemType::Trap ? capacity::kTrapsAFloor : capacity::kMonstersAFloor;
        // A full floor is tested first, which spares the lookup. Refused items are not counted, so
        // they do not crowd out good ones that follow.
        if (taken >= places || !isKnown(item)) return false;
        ++taken;
        return true;
    }

private:
    bool isKnown(const CastleItem& item) {
        // try_emplace adds an entry only for a kind not met before, so ten items of one kind cost
        // one lookup. A "no" is remembered as well.
        const auto [found, isNew] = known.try_emplace({item.itemtype, item.itemno});
        if (isNew) found->second = isKnownKind(item.itemtype, item.itemno);
        return found->second;
    }

    int floors;
    std::array<int, capacity::kMostFloors> monsters{};
    std::array<int, capacity::kMostFloors> traps{};
    /// A reply may name one kind many times over, and each question costs a read of the master data.
    std::map<std::pair<CastleItemType, int>, bool> known;
};

// Handed to the battle as its way on to another opponent. It is a free function, so it does not
// depend on this screen, which the battle has replaced.
void findNextOpponent(int worldno) {
    director().replaceScene(worldno == Common::getWorldno()
                                ? BattleDummyLayer::scene(OpponentLoader::kAnybody)
                                : Scene::of<BattleWorldDummyLayer>(worldno));
}

}  // namespace

OpponentLoader::OpponentLoader() : ServerClient(static_cast<Layer&>(*this)) {
    draw::reseed();
    ui::addBackground(*this);
    audio::preloadMusic(kBattleMusic);
    myHttpReqStart();
}

void OpponentLoader::get_battleUserData(const Search& wanted) {
    // Kept because the castle request and the revenge mark need it after this call has returned.
    search = wanted;
    send(search.worldno ? api::asPlayer(kWorldUserMode, *search.worldno, search.userno)
                        : api::asPlayer(kOwnUserMode, search.userno),
         &OpponentLoader::get_battleUserDataCB, search.userErrors);
}

void OpponentLoader::get_battleUserDataCB(const Reply& reply) {
    // Nothing is stored for a rejected reply, so the previous opponent stays in the table.
    if (rejects(reply)) return;
    const int kingno = reply.integer(4);
    // Field 0 is the status, so the user begins at field 1. A king number above those known here
    // is replaced by 1. The world is read from the reply only in a search that names a world;
    // otherwise it is the player's own.
    opponent = {.userno = reply.integer(1),
                .uname = reply.text(2),
                .flagitious = reply.integer(3),
                .kingno = kingno > DB::getKingCnt() ? 1 : kingno,
                .maxfloor = reply.integer(5),
                .isRevenge = search.isRevenge ? 1 : 0,
                .worldno = search.worldno ? reply.integer(6) : Common::getWorldno()};
    {
        const Deed deed;
        // Deleting and registering share one deed, so the new opponent replaces the old one in a
        // single step.
        DB::delBattleUserData();
        DB::regBattleUserData(opponent);
    }
    // The popup of a save that failed leads out; there is no battle to tell of.
    if (Deed::lastLanded()) get_castleData();
}

void OpponentLoader::get_castleData() {
    // Asks with the number from the reply, not from `search`: for kAnybody, that is where the
    // server's choice is named.
    send(search.worldno ? api::asPlayer(kWorldCastleMode, opponent.userno, opponent.worldno)
                        : api::asPlayer(kOwnCastleMode, opponent.userno),
         &OpponentLoader::get_castleDataCB, search.castleErrors);
}

void OpponentLoader::get_castleDataCB(const Reply& reply) {
    std::vector<CastleItem> castle;
    CastleRoom room(opponent.maxfloor);
    // The status makes up for the last item's ninth field, which means nothing and may be absent.
    for (std::size_t place = 0; place < reply.size() / kFieldsOfAnItem; ++place) {
        if (const auto item = readItem(reply, 1 + place * kFieldsOfAnItem); item && room.take(*item)) {
            castle.push_back(*item);
        }
    }
    {
        // The subclass's own writes share this deed, so they are kept or lost together with the
        // castle.
        const Deed deed;
        DB::replaceBattleCastleData(castle);
        storeWithCastle();
    }
    if (Deed::lastLanded()) castleStored();
}

void OpponentLoader::openBattle() {
    director().replaceScene(Scene::of<BattleLayer>(opponent.userno, findNextOpponent));
}

void OpponentLoader::retry(ErrorKind) {
    nav::toRouter(Route::Attack);
}

void OpponentLoader::onExit() {
    myHttpReqEnd();
    // Virtual, so a subclass that does not lead into a battle can name other music.
    ui::playMusic(nextMusic());
}

const char* OpponentLoader::nextMusic() const {
    return kBattleMusic;
}

}  // namespace vexhold
