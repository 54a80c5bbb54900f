// CommonTypes.cpp - the streams and subjects of the common element types, compiled once (see
// the end of Observable.h and Subjects.h).
#include "platform/rx/Rx.h"

#include <string>

PW_RX_OBSERVABLE_TYPE(, bool)
PW_RX_OBSERVABLE_TYPE(, int)
PW_RX_OBSERVABLE_TYPE(, std::string)
PW_RX_OBSERVABLE_TYPE(, rx::Unit)

PW_RX_SUBJECT_TYPE(, bool)
PW_RX_SUBJECT_TYPE(, int)
PW_RX_SUBJECT_TYPE(, std::string)
PW_RX_SUBJECT_TYPE(, rx::Unit)
