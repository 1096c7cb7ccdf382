#pragma once

#include <string>

/// The preferences that travel with a player, as a file. What belongs to the device (the switches, the data
/// version, the ad settings) stays behind.
///
///     <root>
///         <string name="checkkey">1f0c</string>
///         <boolean name="extend1" value="0"/>
///         <int name="point" value="1000"/>
///     </root>
namespace vexhold::migration {

inline constexpr const char* kExportFile = "migration_ud.xml";

/// Writes the export and returns its path, or the empty text when it cannot be saved.
std::string convUserDefaultToXML();

}  // namespace vexhold::migration
