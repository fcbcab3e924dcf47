#pragma once
// Anything a window reads from the database and must let go of when the window closes.
class Dataset {
public:
    virtual ~Dataset() = default;
    virtual void close() = 0;
    virtual bool isActive() const = 0;
};
