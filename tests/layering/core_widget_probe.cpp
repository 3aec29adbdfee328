// Built only by the test core_source_including_widgets_fails: a core source
// that includes a widget header must not compile.
#include <QtWidgets/QWidget>
