#pragma once
// A value shown beside a field (the name beside a code, a date, a user): it keeps a fixed room of a number of
// characters whatever it shows, so a window never changes size with its values. A longer value is elided at
// its end and shown whole in the label's hint.
#include <QLabel>

class ValueLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kDefaultRoom = 30;  // characters

    explicit ValueLabel(QWidget* parent = nullptr, int room = kDefaultRoom);

    int room() const { return room_; }
    void setRoom(int characters);
    // Whether the value is cut at the label's present width.
    bool isElided() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shown() const;

    int room_;
};
