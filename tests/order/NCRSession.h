// A session of the order plug-in whose current product is an NCR form made
// here: papers for the upper, middle and lower sheets (one without colours,
// one colour without weights), printing types with and without printing
// colours, printing colours with and without spots and two names that differ
// only in letter case. It runs the NCR dialog through its run utility with a
// scripted user and reads the dialog's lists and the product's sheets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "IDovaroNCRDialogRunUtils.h"
#include "OrderBaseSession.h"

class NCRSession : public OrderBaseSession {
protected:
    void SetUp() override {
        OrderBaseSession::SetUp();
        Start();
        TheGlobalOrder().CurrentProduct = MakeNCRProduct();
    }

    static void AddPaper(ProductItemQX& product, const char* name, const char* code,
                         std::vector<std::pair<std::pair<const char*, const char*>, std::vector<const char*>>> colors) {
        auto paper = std::make_unique<ProductPaperItem>();
        paper->Name = name;
        paper->Code = code;
        int key = 0;
        for (const auto& c : colors) {
            auto color = std::make_unique<ProductPaperColorItem>();
            color->Name = c.first.first;
            color->Code = c.first.second;
            for (const char* w : c.second)
                color->Weights.push_back(PMString(w));
            paper->Colors[PMString(std::to_string(key++))] = std::move(color);
        }
        product.PaperItems[PMString(name)] = std::move(paper);
    }
    static void AddPrintingColors(ProductPrintingTypeItem& type, const char* key, const char* name, const char* code,
                                  std::vector<std::pair<const char*, const char*>> spots) {
        auto colors = std::make_unique<ProductPrintingColorsItem>();
        colors->Name = name;
        colors->Code = code;
        int n = 0;
        for (const auto& s : spots) {
            auto spot = std::make_unique<ProductSpotItem>();
            spot->Name = s.first;
            spot->Code = s.second;
            colors->Spots[PMString(std::to_string(n++))] = std::move(spot);
        }
        type.Colors[PMString(key)] = std::move(colors);
    }

    // Papers in key order, named with the service's sheet words: NCR 상지,
    // NCR 상지 Tint (Blue without weights, White), NCR 중지, NCR 중지 Plain
    // (no colours), NCR 하지.
    // "Offset" offers, in key order: 1 colour (spots None, Gold), 양면 2
    // colours (Silver), Black and BLACK (no spots); "Digital" offers nothing.
    static std::unique_ptr<ProductItemQX> MakeNCRProduct() {
        auto product = std::make_unique<ProductItemQX>();
        product->ProductCode = "G20102";
        AddPaper(*product, "NCR 상지", "NCRU", {{{"White", "W"}, {"55", "60"}}});
        AddPaper(*product, "NCR 상지 Tint", "NCRUT", {{{"Blue", "B"}, {}}, {{"White", "W"}, {"70"}}});
        AddPaper(*product, "NCR 중지", "NCRM", {{{"Yellow", "Y"}, {"52"}}, {{"Pink", "P"}, {"52", "60"}}});
        AddPaper(*product, "NCR 중지 Plain", "NCRMP", {});
        AddPaper(*product, "NCR 하지", "NCRL", {{{"White", "W"}, {"57"}}});
        auto offset = std::make_unique<ProductPrintingTypeItem>();
        offset->Name = "Offset";
        offset->Code = "P1";
        AddPrintingColors(*offset, "0", "1 colour", "C1", {{"None", "N"}, {"Gold", "SG"}});
        AddPrintingColors(*offset, "1", "양면 2 colours", "C2", {{"Silver", "SS"}});
        AddPrintingColors(*offset, "2", "Black", "K1", {});
        AddPrintingColors(*offset, "3", "BLACK", "K2", {});
        product->PrintingTypes[PMString("0")] = std::move(offset);
        auto digital = std::make_unique<ProductPrintingTypeItem>();
        digital->Name = "Digital";
        digital->Code = "P2";
        product->PrintingTypes[PMString("1")] = std::move(digital);
        return product;
    }
    static ProductItemQX& Product() { return *TheGlobalOrder().CurrentProduct; }

    static NCRPaperInfo Info(int16 restore, const char* printingType = "Offset") {
        NCRPaperInfo info;
        info.Restore = restore;
        info.PrintingType = printingType;
        return info;
    }
    // One run of the dialog from start; cancelled tells how it ended and the
    // result is what the run utility holds afterwards.
    static NCRPaperInfo RunNCR(const NCRPaperInfo& start, ScriptedUser::DialogAction script, bool* cancelled) {
        InterfacePtr<IDovaroNCRDialogRunUtils> run(UtilsBoss::QueryUtils<IDovaroNCRDialogRunUtils>());
        EXPECT_TRUE(run);
        if (!run) return start;
        if (script) Queue(kDovaroNCRDialogRsrcID, std::move(script));
        run->SetInfo(start);
        run->RunDialog();
        if (cancelled) *cancelled = run->IsCancelled();
        return run->GetInfo();
    }

    static std::vector<std::string> Entries(DialogScript& user, const WidgetID& id) {
        std::vector<std::string> texts;
        for (const PMString& s : user.Entries(id))
            texts.push_back(s.GetUTF8String());
        return texts;
    }
    // The eleven texts of a stored sheet, in member order; empty when missing.
    static std::vector<std::string> Sheet(const char* name) {
        auto it = Product().NCRSheets.find(PMString(name));
        if (it == Product().NCRSheets.end() || !it->second) return {};
        const NCRPaperQX& s = *it->second;
        std::vector<std::string> texts;
        for (const PMString* m :
             {&s.Use, &s.Sheet, &s.Paper, &s.PaperCode, &s.PaperColor, &s.PaperColorCode, &s.PaperWeight,
              &s.PrintingColors, &s.PrintingColorsCode, &s.PrintingSpot, &s.PrintingSpotCode})
            texts.push_back(m->GetUTF8String());
        return texts;
    }
    static void StoreSheet(const std::vector<std::string>& texts) {
        auto s = std::make_unique<NCRPaperQX>();
        PMString* members[] = {&s->Use,          &s->Sheet,           &s->Paper,
                               &s->PaperCode,    &s->PaperColor,      &s->PaperColorCode,
                               &s->PaperWeight,  &s->PrintingColors,  &s->PrintingColorsCode,
                               &s->PrintingSpot, &s->PrintingSpotCode};
        for (size_t i = 0; i < texts.size() && i < 11; ++i)
            *members[i] = PMString(texts[i]);
        Product().NCRSheets[s->Sheet] = std::move(s);
    }
};
