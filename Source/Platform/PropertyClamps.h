#pragma once

// The program's own limits of the number rows, by row name. They are what an applied edit is
// held to, apart from any spin range a row shows: a value past a limit is stored as the limit and
// the user is told "The data is invalid." (string 6016) by the caller.

#include <QString>

#include <optional>

struct SPropertyLimits {
    int minimum;
    int maximum;
};

// The limits of rows named name; nullopt for a name without limits.
std::optional<SPropertyLimits> PropertyLimitsOf(const QString& name);

struct SClampedNumber {
    int value;
    bool clamped; // value was outside the limits and now is the nearer one
};

SClampedNumber ClampToLimits(int value, SPropertyLimits limits);
