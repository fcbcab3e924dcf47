#include "platform/windows.h"

namespace {
Windows::Driver driver;
}

void Windows::setDriver(Driver d)
{
    driver = std::move(d);
}

int Windows::showModal(QDialog* window)
{
    if (driver) return driver(window);
    return window->exec();
}
