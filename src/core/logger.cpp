/*
 * Joins the ints into one text and logs it through the formatting overload.
 */
#include "core/logger.h"

#include "core/utils.h"

void Logger::d(std::string_view title, std::span<const int> values) {
    d("{}: {}", title, Zorvik::Utils::ListToString(values));
}
