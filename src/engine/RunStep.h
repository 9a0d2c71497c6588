#pragma once
#include "engine/ErrorReporter.h"

#include <QString>

#include <exception>
#include <stdexcept>

// The failure of one step as the error reporter shows it.
inline ComputationError ErrorFromException(const std::exception& e)
{
    if (dynamic_cast<const std::out_of_range*>(&e))
        return {9, QStringLiteral("Subscript out of range")};
    if (dynamic_cast<const std::overflow_error*>(&e))
        return {6, QStringLiteral("Overflow")};
    if (dynamic_cast<const std::domain_error*>(&e))
        return {11, QStringLiteral("Division by zero")};
    return {5, QString::fromLocal8Bit(e.what())};
}

// Runs one step of a computation: a failure is reported through the routine's error record and
// the computation goes on with the next step; what the step did not finish keeps its content.
template <class Step>
void RunStep(RoutineErrors& errors, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        errors.Fail(ErrorFromException(e));
    }
}
