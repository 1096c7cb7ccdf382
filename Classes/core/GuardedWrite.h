#pragma once

#include <initializer_list>
#include <vector>

#include "core/Deed.h"

namespace vexhold {

/// The three groups of protected preferences. `Pref.h` marks each key with its group.
enum class Guard { UserInfo, BattleInfo, Param };

/// The scope inside which protected preferences change. On entry it puts back whatever was altered behind
/// the game's back; on exit it seals the new values. It is a `Deed`, so values and copies land together.
///
///     {
///         GuardedWrite guard(Guard::UserInfo);
///         if (pref::point.get() >= price) pref::point.add(-price);
///     }
///
/// Read the values inside the scope: one read before it may be a tampered one. Scopes may nest, in each
/// other and in deeds.
class GuardedWrite {
public:
    explicit GuardedWrite(Guard copy) : GuardedWrite({copy}) {}
    explicit GuardedWrite(std::initializer_list<Guard> copies);
    ~GuardedWrite();
    GuardedWrite(const GuardedWrite&) = delete;
    GuardedWrite& operator=(const GuardedWrite&) = delete;

    /// Whether a scope of this copy is open, so that its values may be ahead of it.
    static bool isOpen(Guard copy);
    static bool anyOpen();

private:
    /// Opened first and closed last, so that the copies are checked and sealed inside it.
    Deed deed;
    std::vector<Guard> copies;
};

}  // namespace vexhold
