#pragma once

#include "core/MasterRows.h"
#include "core/Thumbnail.h"

namespace vexhold {

/// A kind of soldier in the strips of the raid screens.
class ThumEnemy : public Thumbnail, public EnemyKind {
public:
    /// Sets no member, not even `enemyno`. Null when the picture is not loaded.
    static engine::Ref<ThumEnemy> create(int kind);
    void setKind(const EnemyKind& kind) { EnemyKind::operator=(kind); }

    void setAttributeBadge() { addBadge(type); }
    void enemyAttributeView(bool show) { showChild(kBadgeTag, show); }
};

}  // namespace vexhold
