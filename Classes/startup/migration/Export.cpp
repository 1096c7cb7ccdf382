/*
 * Turns chosen preferences into an XML document, one element for each key, and saves it in the
 * writable folder. Three tables, one for each value type, decide what is carried.
 * convUserDefaultToXML() merges them into a map, and the describe() overload for the key's type
 * gives each element its tag and value.
 */
#include "startup/migration/Export.h"

#include <tinyxml2.h>

#include <map>
#include <variant>

#include "core/Pref.h"
#include "engine/system/Files.h"

namespace vexhold::migration {

namespace {

using namespace pref;
using tinyxml2::XMLElement;

// `exp` is written with its namespace because the C library's function of that name could make it
// ambiguous.
constexpr Int kCarriedNumbers[] = {
    uid,      point,       flagitious, kingno,       pref::exp,   maxfloor,     monsbox,      trapbox,
    rticket,  delcnt,      losecnt,    battlelistno, battlepoint, battleexp,    battleresult, stockpoint,
    stockexp, king17check, recruitcnt, firecnt,      battlehold,  reviewcnt,    snspush,      monssorttype,
    isMode,   motestart,   motenum,    motelevel,    king18check, battlewincnt, battlelosecnt};
constexpr Text kCarriedTexts[] = {uname,           subname,     checkkey,  gossiptime,   battleuname,
                                  aggression_time, battlelogin, deadtime,  login_time,   recover_time,
                                  sns_time,        motesname,   user_uuid, snsfire1time, snsfire2time,
                                  movie_time,      randomA,     randomB,   randomC};
constexpr Bool kCarriedFlags[] = {
    extend1,       extend2,        isHunt,       isBattle,     king12,        king13,         king14,
    king15,        king16,         king17,       mons99,       tutorial1,     tutorial2,      tutorial3,
    tutorial4,     tutorial5,      tutorialdead, tutorialroom, tutorialtrap,  tutorialhunt,   tutorialbattle,
    tutorialhunt2, isMax,          isFirstTrap,  isReview,     isGameService, moteconte,      mons98,
    tutorialmote,  tutorialhammer, king18,       king19,       king21,        tutorialbattle2};

void describe(XMLElement& element, Int key) {
    element.SetName("int");
    element.SetAttribute("value", key.get());
}

void describe(XMLElement& element, Bool key) {
    element.SetName("boolean");
    // Flags are written as 1 or 0, not as words.
    element.SetAttribute("value", key.get() ? 1 : 0);
}

void describe(XMLElement& element, Text key) {
    element.SetName("string");
    // An empty text still gets its element, just without content. tinyxml2 escapes characters such
    // as & and < when it prints.
    if (const std::string text = key.get(); !text.empty()) element.SetText(text.c_str());
}

}  // namespace

std::string convUserDefaultToXML() {
    // The map orders the elements by name across all three types, so checkkey comes before extend1
    // and extend1 before point. Should a name occur twice, emplace() keeps the first.
    std::map<std::string, std::variant<Int, Text, Bool>> carried;
    for (Int key : kCarriedNumbers) carried.emplace(key.name, key);
    for (Text key : kCarriedTexts) carried.emplace(key.name, key);
    for (Bool key : kCarriedFlags) carried.emplace(key.name, key);

    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    XMLElement* root = document.NewElement("root");
    document.InsertEndChild(root);
    for (const auto& [name, key] : carried) {
        // The tag depends on the type, so the element starts nameless and describe() names it.
        XMLElement& element = *root->InsertNewChildElement("");
        element.SetAttribute("name", name.c_str());
        std::visit([&](auto typed) { describe(element, typed); }, key);
    }

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    const std::string path = engine::files::writablePath(kExportFile);
    return engine::files::write(path, printer.CStr()) ? path : std::string();
}

}  // namespace vexhold::migration
