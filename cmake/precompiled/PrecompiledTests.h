// PrecompiledTests.h - the app's precompiled headers and GoogleTest, forced into every file of
// the tests. (GoogleTest stays out of the app's own header: it makes each file of the app slower.)
#pragma once

#include "cmake/precompiled/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
