/*
 * Evaluates an arithmetic expression in one pass over its text, without building a tree. Sums call
 * products, products call factors, and factors call back into sums for brackets and function
 * arguments, which gives the usual precedence. All of them advance the same unread remainder, so
 * the order of the calls is the order of the text. Any fault throws, quoting the full expression.
 */
#include "resources/Arithmetic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "resources/Parameters.h"

namespace vexhold::art {
namespace {

/// A recursive-descent reader that computes as it goes.
class Reader {
public:
    // `text_` stays whole for the error message while `rest_` shrinks. Both are views and the
    // parameters a reference, so what they refer to must outlive the reader.
    Reader(std::string_view text, const Parameters& parameters)
        : text_(text), rest_(text), parameters_(parameters) {}

    double whole() {
        const double value = sum();
        // Leftover text is an error, and so is a result that is not finite. Division by zero is
        // therefore not checked where it happens but caught here.
        if (!rest_.empty() || !std::isfinite(value)) fail();
        return value;
    }

private:
    [[noreturn]] void fail() const { throw std::runtime_error(fmt::format("bad expression '{}'", text_)); }

    // Leading spaces are dropped even when the character does not match, so after a failed attempt
    // the remainder starts at the next token.
    bool take(char wanted) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double closed(double value) {
        if (!take(')')) fail();
        return value;
    }

    double sum() {
        // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        for (double value = product();;) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The remainder takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    // The two attempts at the start also skip spaces, which the word search relies on. A word that
    // starts with a letter is a function if a bracket follows and a parameter otherwise. A
    // parameter's text must be a plain number, as it is not evaluated as an expression.
    double factor() {
        if (take('-')) return -factor();
        if (take('(')) return closed(sum());
        const auto end = std::ranges::find_if(
            rest_, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (word.empty()) fail();
        if (!std::isalpha(static_cast<unsigned char>(word[0]))) return toNumber(word);
        return take('(') ? closed(call(word)) : toNumber(parameters_.get(word));
    }

    // The opening bracket is already taken, and `factor` takes the closing one. The first argument
    // is read before the name is examined.
    double call(std::string_view function) {
        // Angles are given in degrees, so `sin(30)` is 0.5.
        constexpr double kDegree = std::numbers::pi / 180;
        const double x = sum();
        if (function == "sin") return std::sin(x * kDegree);
        if (function == "cos") return std::cos(x * kDegree);
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        // Scatters stars and pebbles the same way in every build.
        if (function == "rand") return std::fmod(std::abs(std::sin(x * 12.9898 + 1) * 43758.5453), 1);
        // Exactly two arguments are taken. With one, the comma is missing and control falls
        // through to the failure at the end.
        if (function == "min" && take(',')) return std::min(x, sum());
        if (function == "max" && take(',')) return std::max(x, sum());
        fail();
    }

    std::string_view text_;
    std::string_view rest_;
    const Parameters& parameters_;
};

}  // namespace

double toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return value;
}

double evaluate(std::string_view expression, const Parameters& parameters) {
    return Reader(expression, parameters).whole();
}

}  // namespace vexhold::art
