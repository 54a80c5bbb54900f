// Rx.h - the whole reactive-streams library.
#pragma once

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Binder.h"
#include "platform/rx/ControlEvent.h"
#include "platform/rx/ControlProperty.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
