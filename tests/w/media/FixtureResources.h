#pragma once

#include "w/media/WModule.h"

// The resources compiled from data/fixture.rc for these tests.
WResourceDirectory FixtureResources();
