// What the tests of the data store share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datastore/open_list.h"
#include "listmaker/list_check.h"
#include "support/test_home.h"

namespace lettrova::test {

class StoreTest : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string errors;
    };

    StoreTest();
    ~StoreTest() override;

    // Runs `body` as the whole of an unattended program, after InitDataStore.
    Outcome RunAsProgram(const std::function<void()>& body);

    // Overwrites some bytes of a file.
    void Patch(std::string_view name, std::size_t offset, std::string_view bytes);

    TestHome home;
};

// Last name, street, ZIP+4 and route, with three indexes and five records.
listmaker::ListPlan People(listmaker::ListKind kind = listmaker::ListKind::Native);

}  // namespace lettrova::test
