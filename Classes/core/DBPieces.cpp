// Game pieces made from the master kinds.

#include "core/DB.h"
#include "core/Enemy.h"
#include "core/King.h"
#include "core/Monsters.h"
#include "core/Trap.h"

namespace vexhold {

using engine::Ref;

namespace {

// Turns master kinds into game objects by creating a piece for a number and then giving it its
// kind. A single lookup still returns the piece when the master file has no such row, only without
// a kind set, while lists are built from rows already read. If create yields nothing, the lookup
// returns null and a list leaves that entry out.
template <class T, class Kind>
Ref<T> pieceOf(int no, std::optional<Kind> (*find)(int)) {
    auto piece = T::create(no);
    if (!piece) return nullptr;
    if (const auto kind = find(no)) piece->setKind(*kind);
    return piece;
}

// The number field is passed as a member pointer because the kinds name it differently, such as
// trapno and kingno.
template <class T, class Kind>
std::vector<Ref<T>> piecesOf(const std::vector<Kind>& kinds, int Kind::*number, bool withIsview) {
    std::vector<Ref<T>> pieces;
    for (const Kind& kind : kinds) {
        auto piece = T::create(kind.*number);
        if (!piece) continue;
        piece->setKind(kind);
        // Follows setKind so that the 0 stands whatever setKind stored.
        if (!withIsview) piece->isview = 0;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

Ref<Monsters> DB::getMonsterData(int no) {
    return pieceOf<Monsters>(no, findMonster);
}

Ref<Enemy> DB::getenemyData(int no) {
    // Number 0 stands for no hero and is answered without a query.
    return no == 0 ? nullptr : pieceOf<Enemy>(no, findEnemy);
}

Ref<Trap> DB::getTrapData(int no) {
    return pieceOf<Trap>(no, findTrap);
}

Ref<King> DB::getKingListData(int kingno) {
    return pieceOf<King>(kingno, findKing);
}

std::vector<Ref<Trap>> DB::getTrapAllData() {
    return piecesOf<Trap>(shopTraps(), &TrapKind::trapno, false);
}

std::vector<Ref<King>> DB::getKingAllData(KingFilter which) {
    // Only these two lists keep each king's isview; in the others it is set to 0.
    const bool bySecrecy = which == KingFilter::Secret || which == KingFilter::NotSecret;
    return piecesOf<King>(kingKinds(which), &KingKind::kingno, bySecrecy);
}

}  // namespace vexhold
