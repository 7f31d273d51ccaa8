#pragma once
// Names of the cases of a parameterised test, for INSTANTIATE_TEST_SUITE_P's last
// argument.
#include "WizardDriver.h"

#include <gtest/gtest.h>
#include <string>

// A case by its name field.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

// A case by its topology field: "Vertical".
struct ByTopology {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return wiz::TopologyName(info.param.topology);
    }
};

// A case by its topology, branches and outlets fields: "Vertical2x3".
struct ByTopologyAndCounts {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(wiz::TopologyName(info.param.topology)) +
               std::to_string(info.param.branches) + "x" + std::to_string(info.param.outlets);
    }
};
