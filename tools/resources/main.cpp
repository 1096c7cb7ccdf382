/*
 * Command line entry: it reads the options, loads the catalogue, and then either draws one contact
 * sheet or publishes into a resource folder. Exceptions from those steps end here as a message and
 * exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "resources/Catalogue.h"
#include "resources/ContactSheet.h"
#include "resources/Publisher.h"

int main(int argc, char** argv) {
    using namespace vexhold::art;

    std::string source = "resources/art", output, ledger, contact;
    ContactOptions look;
    CLI::App app("Draws Vexhold's pictures from their XML sources.");
    app.add_option("--source", source, "Folder of the sources")->capture_default_str();
    // Exactly one of --output and --contact must be given, so an empty output further down means a
    // contact sheet.
    auto* mode = app.add_option_group("What to make")->require_option(1);
    auto* publish = mode->add_option("--output", output, "The game's resource folder");
    mode->add_option("--contact", contact, "A labelled contact sheet (PNG)");
    // --output is refused without --ledger, as publish() relies on it.
    publish->needs(app.add_option("--ledger", ledger, "File that remembers what is up to date"));
    app.add_option("--match", look.patterns, "Shell patterns of the pictures on the contact sheet");
    app.add_option("--scale", look.scale, "Its pixels a point")->capture_default_str();
    app.add_option("--width", look.width, "Its width in pixels")->capture_default_str();
    app.add_option("--background", look.background, "The colour behind its pictures")->capture_default_str();
    // This macro returns from main itself, for bad options as well as for --help.
    CLI11_PARSE(app, argc, argv);

    try {
        const Catalogue catalogue(source);
        if (output.empty()) {
            contactSheet(catalogue, look).savePng(contact);
        } else {
            const size_t written = Publisher(catalogue).publish(output, ledger);
            fmt::print("{} pictures, {} files written\n", catalogue.pictures().size(), written);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vexhold-art: {}\n", error.what());
        return 1;
    }
}
