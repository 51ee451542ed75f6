// A session of the order plug-in (OrderSession.h) whose settings the test
// gives whole, with the shipped makers at hand.
#pragma once

#include "DocHarness.h"
#include "OrderSession.h"

class OrderCartSession : public OrderSession {
protected:
    void Start(const std::string& settings) { StartWith(OrderPlugIn(), settings); }
    static std::string Setting(const char* name, const std::string& value) {
        return std::string("\"") + name + "\": \"" + value + "\"";
    }
    // The makers of the shipped maker list, by code: DVP has an address
    // without a scheme, PLN a plain http one.
    static void UseMakers() {
        auto list = std::make_unique<DovaroMakerList>();
        const char* const makers[][3] = {{"M01", "order.dovaro.example", "DVP"},
                                         {"M02", "https://order.hanbit.example", "HBP"},
                                         {"M03", "https://order.seoulcards.example", "SCD"},
                                         {"M04", "http://order.plain.example", "PLN"}};
        int i = 0;
        for (const auto& m : makers) {
            auto maker = std::make_unique<DovaroMaker>();
            maker->Id = m[0];
            maker->ServerAddress = m[1];
            maker->Code = m[2];
            list->Makers[PMString(("0000" + std::to_string(i++)).c_str())] = std::move(maker);
        }
        TheGlobalOrder().MakerList = std::move(list);
    }
};
