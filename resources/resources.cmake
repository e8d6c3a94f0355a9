# The pictures of the windows, compiled into the window library (included from
# app/CMakeLists.txt once `ostrilo_app` exists). Listed on the target itself:
# a .qrc among a static library's sources would be dropped by the linker.
set(OSTRILO_PICTURES
  ostrilo.svg
  picture.svg
  buttons/about.svg
  buttons/calculate.svg
  buttons/copy.svg
  buttons/exit.svg
  buttons/hand.svg
  buttons/next.svg
  buttons/prev.svg
  buttons/query.svg)
foreach(index RANGE 9)
  list(APPEND OSTRILO_PICTURES menu/${index}.svg)
endforeach()
list(TRANSFORM OSTRILO_PICTURES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

qt_add_resources(ostrilo_app "pictures"
  PREFIX "/"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${OSTRILO_PICTURES})
