#pragma once
// Tests: the window headers, GoogleTest and the shared test harness.
#include "cmake/pch_widgets.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"
#include "testing/database/DatabaseTest.h"
