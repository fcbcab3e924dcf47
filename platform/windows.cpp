#include "platform/windows.h"

#include "platform/modalcount.h"

namespace {
Windows::Driver driver;
}

void Windows::setDriver(Driver d)
{
    driver = std::move(d);
}

int Windows::showModal(QDialog* window)
{
    ModalCount::note();
    if (driver) return driver(window);
    return window->exec();
}
