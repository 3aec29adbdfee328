// Every Qt Widgets header includes this one first. The core libraries see
// this folder before Qt's own, so that a widget header in a core source stops
// the build here.
#error "a core library includes no widget header: move the code to the subsystem's gui library"
