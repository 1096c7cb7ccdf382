/*
 * Maps each typed key onto the engine's preference store, with the accessor chosen by type at
 * compile time.
 */
#include "core/Pref.h"

#include "core/Deed.h"
#include "core/Saturate.h"
#include "engine/system/Preferences.h"

namespace vexhold::pref {

namespace store = engine::preferences;

template <class T>
T Key<T>::get() const {
    if constexpr (std::same_as<T, int>) {
        return store::getInt(name);
    } else if constexpr (std::same_as<T, bool>) {
        return store::getBool(name);
    } else {
        return store::getString(name);
    }
}

template <class T>
void Key<T>::set(const T& value) const {
    // Outside a deed only a real change is reported, and the value is still stored below.
    if (!Deed::isOpen() && get() != value) deed::reportStray(name);
    if constexpr (std::same_as<T, int>) {
        store::setInt(name, value);
    } else if constexpr (std::same_as<T, bool>) {
        store::setBool(name, value);
    } else {
        store::setString(name, value);
    }
}

template <class T>
int Key<T>::add(int amount) const requires std::same_as<T, int> {
    // At the limit the sum stops: 2147483000 plus 1000 gives 2147483647.
    const int sum = saturatingAdd(get(), amount);
    set(sum);
    return sum;
}

// The template bodies live in this source file, so these instantiations are what other sources
// link against.
template struct Key<int>;
template struct Key<bool>;
template struct Key<std::string>;

}  // namespace vexhold::pref
