# Makes the database OUTPUT from the schema and the CSV files in SOURCE, with the shell SQLITE.

set(commands ".read '${SOURCE}/schema.sql'" "PRAGMA synchronous = OFF")
file(GLOB tables ${SOURCE}/*.csv)
foreach(file IN LISTS tables)
    cmake_path(GET file STEM table)
    file(STRINGS ${file} columns LIMIT_COUNT 1)
    # A last column "look" describes the row's picture to people; the game has no use for it.
    string(REGEX REPLACE ",look$" "" columns ${columns})
    list(APPEND commands
        ".import --csv --schema temp '${file}' ${table}_csv"
        "INSERT INTO ${table} (${columns}) SELECT ${columns} FROM ${table}_csv")
endforeach()

cmake_path(GET OUTPUT PARENT_PATH folder)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${OUTPUT}.tmp)
execute_process(COMMAND ${SQLITE} -bail ${OUTPUT}.tmp ${commands} "PRAGMA foreign_key_check"
    RESULT_VARIABLE failed OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints)
# A row with too few or too many fields only draws a warning from the shell.
if(failed OR complaints)
    file(REMOVE ${OUTPUT}.tmp)
    message(FATAL_ERROR "The master data is faulty:\n${complaints}")
endif()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
