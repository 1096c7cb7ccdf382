#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// Calls into the program that hosts the game, by Java class, static method and JNI signature. Who answers
/// is a back end: a JVM, the desktop's table, or a test. Main thread only.
namespace engine::host {

/// An argument or a result. The empty state is the result of a void or absent method, and a null string.
using Value = std::variant<std::monostate, bool, int, std::string>;

struct Method {
    std::string_view className;
    std::string_view name;
    std::string_view signature;
};

/// Whoever carries out the calls.
class Backend {
public:
    virtual ~Backend() = default;

    /// A method that the host lacks is skipped in silence and gives the empty value.
    virtual Value call(const Method& method, std::span<const Value> arguments) = 0;
    virtual void messageBox(const std::string& title, const std::string& message) = 0;
};

/// Installs `backend`, which stays the caller's, and returns the previous one. With null, every method is
/// absent.
Backend* setBackend(Backend* backend);

void callVoid(const Method& method, std::initializer_list<Value> arguments = {});
bool callBool(const Method& method, std::initializer_list<Value> arguments = {});
std::string callString(const Method& method, std::initializer_list<Value> arguments = {});

/// Shows a message. Hosts take certain titles as commands, with the message as the argument.
void messageBox(const std::string& title, const std::string& message);

}  // namespace engine::host
