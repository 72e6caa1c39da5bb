#pragma once
// Runs a parse that must refuse its input with a SceneDataError whose message starts so.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneDataError.h"

template <class Parse>
void ExpectRefused(Parse&& parse, const std::string& input, const std::string& messageStart) {
  try {
    parse(input);
    ADD_FAILURE() << "accepted " << input;
  } catch (const engine::SceneDataError& e) {
    EXPECT_THAT(e.what(), testing::StartsWith(messageStart));
  }
}
