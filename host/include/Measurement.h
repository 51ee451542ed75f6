// The session's measurement system (IID 0x1203) and its units of measure.
// Unit class 0x1205 is millimetres: 1 mm = 72/25.4 points.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"

class IUnitOfMeasure : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IUNITOFMEASURE;
    // Operation 3.
    virtual PMReal UnitsToPoints(PMReal value) const = 0;
    // Operation 4.
    virtual PMReal PointsToUnits(PMReal value) const = 0;
};

class IMeasurementSystem : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMEASUREMENTSYSTEM;
    // Operation 3: the position of the unit class, -1 when unknown.
    virtual int32 Location(ClassID unitClass) const = 0;
    virtual void Unused4() const {}
    virtual void Unused5() const {}
    // Operation 6: the unit at the position (one reference), or nil.
    virtual IUnitOfMeasure* QueryUnitOfMeasure(int32 position) const = 0;
};
