# quotaro-cli render writes the picture and prints the root block's box;
# a parse error is reported as JSON with exit status 1; bad options give 2.
file(REMOVE "${OUT}")
execute_process(COMMAND "${CLI}" render --box 300x80 -o "${OUT}" "a-\\text{b}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT EXISTS "${OUT}")
  message(FATAL_ERROR "render failed: ${rc} ${out}")
endif()
if(NOT out MATCHES "^\\{\"width\":[0-9]+,\"ascent\":20,\"descent\":6,\"exactAscent\":[0-9]+,\"exactDescent\":-?[0-9]+,\"imageWidth\":300,\"imageHeight\":80\\}\n$")
  message(FATAL_ERROR "unexpected output: ${out}")
endif()
execute_process(COMMAND "${CLI}" render -o "${OUT}" "\\frac{1}" RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 1 OR NOT out MATCHES "^\\{\"error\": \"Error in TTexFormel.parseString: ")
  message(FATAL_ERROR "parse error not reported: ${rc} ${out}")
endif()
execute_process(COMMAND "${CLI}" render --size 0 x RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "^usage: quotaro-cli render")
  message(FATAL_ERROR "bad option not refused: ${rc} ${err}")
endif()
