#pragma once
#include <QString>

class LanguageTexts;
class Variant;

// The first of the three language texts that name the driver types: 140 woofer, 141 midrange,
// 142 tweeter.
constexpr int kDriverTypeTexts = 140;

// The name of a driver type for the type value of a driver record; "" for a value that names no type.
QString DriverTypeName(const LanguageTexts& texts, const Variant& type);
