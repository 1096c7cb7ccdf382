/*
 * Makes a hero's picture and animations from its kind number, then copies the kind's values into
 * it; setKind must come before changeEnemyAnime, which builds animation names from enemyno.
 */
#include "core/Enemy.h"

#include <fmt/printf.h>

namespace vexhold {

namespace {

std::string frame(int kind, int number) {
    return fmt::sprintf("enemy%02d_%d.png", kind, number);
}

std::string animations(int kind) {
    return fmt::sprintf("enemy_%02d_", kind);
}

}  // namespace

engine::Ref<Enemy> Enemy::create(int kind) {
    kind = pictured(kind);
    auto hero = showing<Enemy>(frame(kind, 1));
    if (!hero) return nullptr;
    defineGaits(animations(kind), frame(kind, 1), frame(kind, 2));
    define(animations(kind) + "kanden", "kanden1.png", "kanden2.png", 0.2f);
    hero->addMeter({0, 0, 255});
    return hero;
}

void Enemy::setKind(const EnemyKind& kind) {
    takeValues(kind);
    enemyno = kind.enemyno;
    type = kind.type;
    movetype = kind.movetype;
    attacktype = kind.attacktype;
    exp = kind.exp;
    point = kind.point;
}

void Enemy::changeEnemyAnime(Anime anime) {
    // Shock is caught here because changeAnime would take it for the default case and add "move"
    // to whatever is running.
    if (anime == Anime::Shock) return switchTo(animations(enemyno) + "kanden");
    changeAnime(anime, animations(enemyno), "move");
}

void Enemy::enemyHpColor(engine::Color color) {
    if (Node* filling = bar()) filling->setColor(color);
}

}  // namespace vexhold
