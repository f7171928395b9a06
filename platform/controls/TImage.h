#pragma once

#include <QImage>
#include <QWidget>

// A picture box: its picture is drawn stretched over the whole box, without
// keeping proportions, or unscaled from its top left corner. It starts empty.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void SetStretch(bool stretch);
    // Replaces the picture with a Windows bitmap file. Failures: "Cannot open
    // file <path>" when the file cannot be read, "Bitmap image is not valid"
    // when it is not a complete bitmap of a sensible size. On failure the
    // previous picture stays. On a screen with more device pixels than
    // logical ones, a valid double-size version beside the file
    // ("name@2x.bmp") is drawn in its place, at the same size.
    void LoadFromFile(const QString &path);
    // The program's own artwork: a file that is missing, broken or not a
    // regular file (a FIFO would block the read) leaves the box empty.
    void LoadArtwork(const QString &path);
    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

    // "name@2x.bmp" beside "name.bmp".
    static QString doubleSizePath(const QString &path);

    // Bitmaps larger than this many pixels are refused before any decoding.
    static constexpr qint64 maxPixels = 1024 * 1024;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage shownPicture() const;

    QImage m_picture;
    bool m_stretch = true;
    // The picture as a paint draws it, made at the first paint after the
    // picture or the box changed: converting a bitmap's colours and
    // stretching it are most of what a paint costs.
    QImage m_shown;
    qreal m_shownRatio = 0;   // the screen density it was made for
};
