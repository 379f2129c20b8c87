#pragma once
// Tests: the common headers plus GoogleTest.
#include "cmake/pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
