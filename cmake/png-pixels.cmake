# Writes the pixels of a PNG as they lie in memory, for a program to use without decoding.
#
#   cmake -DMAGICK=<magick or convert> -DIMAGE=<image.png> -DPIXELS=<output> -P png-pixels.cmake
#
# The output is width x height pixels, row after row from the top, each as red, green, blue and
# alpha bytes (Qt's QImage::Format_RGBA8888), and nothing else: the program knows the size.
# ImageMagick converts any image without a word; this takes only 8-bit RGBA PNGs without
# interlacing, which is what the program's icons are, and stops on others.

execute_process(
  COMMAND ${MAGICK} ${IMAGE}
    -format "%m %[png:IHDR.bit-depth-orig] %[png:IHDR.color-type-orig] %[png:IHDR.interlace_method]"
    info:
  OUTPUT_VARIABLE header
  ERROR_VARIABLE error
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "png-pixels: ${IMAGE} is not an image ImageMagick reads: ${error}")
endif()
if(NOT header MATCHES "^PNG")
  message(FATAL_ERROR "png-pixels: ${IMAGE} is not a PNG")
endif()
# Colour type 6 is RGBA; interlace method 0 is none.
if(NOT header MATCHES "^PNG 8 6 0")
  message(FATAL_ERROR "png-pixels: ${IMAGE} is not 8-bit RGBA without interlacing")
endif()

execute_process(
  COMMAND ${MAGICK} ${IMAGE} -depth 8 RGBA:${PIXELS}
  ERROR_VARIABLE error
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "png-pixels: ImageMagick could not write ${PIXELS}: ${error}")
endif()
