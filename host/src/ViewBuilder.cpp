/*
 * Turns widget records into objects: Build makes an object of the record's class, then puts the
 * record's fields into whichever data interfaces that object answers to, and calls itself for the
 * children. An interface the class lacks is passed over, so one routine serves many kinds of
 * widget. Control data is set with notification off, and lists are filled before a selection is
 * made in them, because a selection is checked against the list's length. CreateWidget makes a
 * bare widget from a class alone, with no record.
 */
#include "ViewBuilder.h"

#include <algorithm>

#include "EventHandler.h"
#include "FontCatalogue.h"
#include "HostQuery.h"
#include "HostRecorder.h"

namespace {

// The host's own font-family drop-down lists the catalogue's families once
// each, in catalogue order.
void FillFontFamilies(IStringListControlData* list) {
    std::vector<std::string> families;
    for (const FontCatalogue::Face& f : FontCatalogue::Faces())
        if (std::find(families.begin(), families.end(), f.family) == families.end()) families.push_back(f.family);
    for (const std::string& family : families) {
        PMString name(family);
        name.SetTranslatable(kFalse);
        list->AddString(name, IStringListControlData::kEnd, kFalse, kFalse);
    }
}

}  // namespace

namespace ViewBuilder {

IControlView* Build(const WidgetRecord& w, PluginID plugin, const std::string& where) {
    HostObject* obj = Registry::NewObject(w.cls);
    if (!obj) {
        HostRecorder::AddFailure(where + ": no widget of class " + Registry::ClassName(w.cls));
        return nil;
    }
    InterfacePtr<IControlView> view = HostQuery<IControlView>(obj);
    // The query took a reference of its own, so the one from NewObject is given back here. If the
    // object has no view, this is the release that lets it go.
    obj->Release();
    if (!view) {
        HostRecorder::AddFailure(where + ": class " + Registry::ClassName(w.cls) + " is not a widget");
        return nil;
    }
    view->SetWidgetID(w.id);
    if (auto handler = HostQuery<IEventHandler>(view)) handler->SetView(view);
    view->SetRsrcPluginID(plugin);
    if (w.frame) view->SetFrame(*w.frame, kFalse);
    if (auto pictures = HostQuery<IPictureControlData>(view)) {
        pictures->SetUnselectedPicture(w.pictureOff);
        pictures->SetSelectedPicture(w.pictureOn);
    }
    if (w.checked)
        if (auto state = HostQuery<IBooleanControlData>(view)) state->Select(kFalse, kFalse);
    if (w.picture)
        view->SetRsrcID(w.picture);
    else if (w.kind == WidgetKind::kPictureToggle)
        view->SetRsrcID(w.checked ? w.pictureOn : w.pictureOff);
    if (auto list = HostQuery<IStringListControlData>(view)) {
        if (w.kind == WidgetKind::kFontFamilyDropDown) FillFontFamilies(list);
        for (const std::string& e : w.entries)
            list->AddString(PMString(e), IStringListControlData::kEnd, kFalse, kFalse);
    }
    // Refill empties the list and clears the selection, so it has to run before the record's
    // selection is applied further down.
    if (w.kind == WidgetKind::kColorDropDown)
        if (auto colors = HostQuery<IColorListControlData>(view)) colors->Refill(kFalse);
    if (auto rows = HostQuery<IListBoxController>(view)) {
        rows->SetMultipleSelection(w.multiple);
        if (w.selected) rows->Select(*w.selected, kFalse, kFalse);
    }
    if (w.selected)
        if (auto dd = HostQuery<IDropDownListController>(view)) dd->Select(*w.selected, kFalse, kFalse);
    if (auto counter = HostQuery<ICounterControlData>(view)) {
        // Both setters pull the value inside the new limits. With the range 10 to 20 and no value
        // the counter ends at 10; with the value 35 it ends at 20.
        if (w.range) {
            counter->SetMinimum(int32(w.range->first), kFalse, kFalse);
            counter->SetMaximum(int32(w.range->second), kFalse, kFalse);
        }
        counter->SetValue(w.value.value_or(counter->GetMinimum()), kFalse, kFalse);
    }
    if (w.text)
        if (auto text = HostQuery<ITextControlData>(view)) text->SetString(PMString(*w.text), kFalse, kFalse);
    if (w.checked)
        if (auto tri = HostQuery<ITriStateControlData>(view)) tri->Select(kFalse, kFalse);
    if (w.range)
        if (auto value = HostQuery<ITextValue>(view)) value->SetRange(w.range->first, w.range->second, kTrue);
    if (!w.enabled) view->Disable(kFalse);
    if (!w.visible) view->Hide();
    if (!w.children.empty()) {
        auto panel = HostQuery<IPanelControlData>(view);
        for (const WidgetRecord& c : w.children) {
            // AddWidget takes its own reference, and child drops the builder's at the end of the
            // turn. One failed child fails the whole tree: nil goes up through the outer Build
            // calls, and what was built so far is released with view.
            InterfacePtr<IControlView> child(Build(c, plugin, where));
            if (!child) return nil;
            if (panel) panel->AddWidget(child, -1, kFalse);
        }
    }
    return view.forget();
}

}  // namespace ViewBuilder

namespace WidgetFactory {

IPMUnknown* CreateWidget(ClassID cls, PMIID iid) {
    if (!Registry::FindClass(cls)) return nil;
    HostObject* obj = Registry::NewObject(cls);
    if (!obj) return nil;
    InterfacePtr<IControlView> view = HostQuery<IControlView>(obj);
    if (view)
        if (auto handler = HostQuery<IEventHandler>(view)) handler->SetView(view);
    IPMUnknown* result = view ? obj->QueryInterface(iid) : nil;
    // The result carries its own reference from QueryInterface. Where it is nil, nothing but view
    // still holds the object, and it goes when the function returns.
    obj->Release();
    return result;
}

}  // namespace WidgetFactory
