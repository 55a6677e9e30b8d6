cmake_minimum_required(VERSION 3.25)
# Fails when a C++ source uses a number conversion that follows the process
# locale (the printf/scanf and strtod/atoi/stod families, std::to_string,
# string streams, setlocale). Called by CTest with QUELLE (the source root)
# and ERLAUBT (the reviewed exceptions: one "path|word|reason" per line).
set(verboten
  printf snprintf sprintf fprintf vprintf vsnprintf vsprintf vfprintf dprintf asprintf
  scanf sscanf fscanf
  strtod strtof strtold strtol strtoll strtoul strtoull atof atoi atol atoll
  stoi stol stoll stoul stoull stof stod stold to_string to_wstring
  stringstream istringstream ostringstream wstringstream setlocale)
list(JOIN verboten "|" alternativen)
set(muster "(^|[^A-Za-z0-9_])(${alternativen})[ \t]*[(<{ ;]")

set(erlaubt "")
file(STRINGS "${ERLAUBT}" zeilen)
foreach(z IN LISTS zeilen)
  if(z MATCHES "^([^|#]+)\\|([^|]+)\\|.+")
    list(APPEND erlaubt "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
  endif()
endforeach()

file(GLOB_RECURSE quellen RELATIVE "${QUELLE}"
  "${QUELLE}/app/*" "${QUELLE}/bench/*" "${QUELLE}/darstellung/*" "${QUELLE}/exercises/*" "${QUELLE}/fuzz/*" "${QUELLE}/lauf/*"
  "${QUELLE}/platform/*" "${QUELLE}/support/*" "${QUELLE}/tests/*" "${QUELLE}/tex/*"
  "${QUELLE}/tools/*" "${QUELLE}/window/*" "${QUELLE}/lehrer/*" "${QUELLE}/pruefung/*" "${QUELLE}/verlauf/*"
  "${QUELLE}/arbeitsblatt/*" "${QUELLE}/bilder/*" "${QUELLE}/widgets/*" "${QUELLE}/wasm/*")
list(FILTER quellen INCLUDE REGEX "\\.(cpp|h)$")

set(funde "")
foreach(datei IN LISTS quellen)
  file(STRINGS "${QUELLE}/${datei}" zeilen REGEX "${muster}")
  foreach(z IN LISTS zeilen)
    string(REGEX REPLACE "//.*$" "" code "${z}")
    if(code MATCHES "${muster}")
      set(wort "${CMAKE_MATCH_2}")
      if(NOT "${datei}|${wort}" IN_LIST erlaubt)
        string(STRIP "${z}" z)
        string(APPEND funde "\n  ${datei}: ${wort}: ${z}")
      endif()
    endif()
  endforeach()
endforeach()

if(funde)
  message(FATAL_ERROR "Number conversions that follow the process locale (use support/Zahltext.h, "
                      "std::to_chars/from_chars or QLocale::c()):${funde}")
endif()
list(LENGTH quellen n)
message(STATUS "${n} sources checked, no locale-following number conversion")
