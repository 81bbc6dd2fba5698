/*
 * Builds picture and cursor files on the fly in a temporary folder, then checks loadPicture,
 * loadPictureInto, loadCursorFile and the cache of decoded pictures. Helpers write little-endian
 * fields and wrap an image in an icon directory. The image is either one Qt encodes or a
 * hand-built bitmap with a colour part and a one-bit mask. Pictures are recognised by content, not
 * by the .mxy extension, and failures report an error number through an optional out-parameter.
 * init gives each test a new temporary folder, so files never carry over between tests.
 */
#include "FormsTestSupport.h"

#include "forms/CursorFile.h"
#include "forms/Image.h"
#include "forms/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

using namespace forms;

namespace {

void put16(QByteArray& bytes, int value) {
    char raw[2];
    // The value is cut to 16 bits and stored low byte first.
    qToLittleEndian<quint16>(quint16(value), raw);
    bytes.append(raw, 2);
}

void put32(QByteArray& bytes, qint64 value) {
    char raw[4];
    qToLittleEndian<quint32>(quint32(value), raw);
    bytes.append(raw, 4);
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded straight into the in-memory byte array behind the buffer.
    image.save(&buffer, format);
    return bytes;
}

// An icon directory of one entry (type 2 cursor, type 1 icon) around the image bytes.
QByteArray iconFile(int type, int width, int height, int hotX, int hotY, const QByteArray& image) {
    QByteArray bytes;
    // Three 16-bit header fields take 6 bytes and the single directory entry 16 more, so the image
    // starts at offset 22, the value written as its offset.
    put16(bytes, 0);
    put16(bytes, type);
    put16(bytes, 1);
    bytes.append(char(width));
    bytes.append(char(height));
    bytes.append(char(0));
    bytes.append(char(0));
    // For type 2 these two fields are the hot spot; the icon row below shows they are not used as
    // one for type 1.
    put16(bytes, hotX);
    put16(bytes, hotY);
    put32(bytes, image.size());
    put32(bytes, 22);
    return bytes + image;
}

// The fields written add up to 4 + 4 + 4 + 2 + 2 + 16 + 4 + 4 = 40 bytes, the size stored first.
// The height is doubled because the colour rows are followed by as many mask rows.
QByteArray infoHeader(int width, int height, int bits, int colours) {
    QByteArray bytes;
    put32(bytes, 40);
    put32(bytes, width);
    put32(bytes, 2 * height);
    put16(bytes, 1);
    put16(bytes, bits);
    for (int i = 0; i < 4; ++i) // compression, image size, resolutions
        put32(bytes, 0);
    put32(bytes, colours);
    put32(bytes, 0);
    return bytes;
}

// 16 x 16, 32 bits: the left half opaque red, the right half fully transparent.
QByteArray dib32(bool withAlpha) {
    QByteArray bytes = infoHeader(16, 16, 32, 0);
    // Rows are stored bottom row first, so y counts down from 15.
    for (int y = 15; y >= 0; --y)
        for (int x = 0; x < 16; ++x)
            bytes.append(x < 8 ? QByteArray("\x00\x00\xff", 3) + char(withAlpha ? 0xff : 0) : QByteArray(4, '\0'));
    for (int y = 0; y < 16; ++y) // AND mask: right half transparent
        bytes.append(QByteArray("\x00\xff\x00\x00", 4));
    return bytes;
}

// 16 x 16 monochrome: black on the left, transparent on the right, one inverting pixel at (15, 0).
QByteArray dib1() {
    QByteArray bytes = infoHeader(16, 16, 1, 2);
    bytes.append(QByteArray("\x00\x00\x00\x00\xff\xff\xff\x00", 8)); // palette: black, white
    for (int y = 15; y >= 0; --y)
        bytes.append(y == 0 ? QByteArray("\x00\x01\x00\x00", 4) : QByteArray(4, '\0')); // XOR
    for (int y = 15; y >= 0; --y)
        bytes.append(QByteArray("\x00\xff\x00\x00", 4)); // AND
    return bytes;
}

// 16 x 16, 4 bits with a palette of two colours whose pixels all use index 15.
QByteArray dib4BadIndex() {
    QByteArray bytes = infoHeader(16, 16, 4, 2);
    bytes.append(QByteArray("\x00\x00\x00\x00\xff\xff\xff\x00", 8));
    // 16 pixels of 4 bits fill 8 bytes per row, for 16 rows; every nibble of 0xff is 15, far past
    // the two-entry palette.
    bytes.append(QByteArray(8 * 16, '\xff'));
    // The mask takes 4 bytes per row, as in the other bitmaps.
    bytes.append(QByteArray(4 * 16, '\0'));
    return bytes;
}

QImage redImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void loadByContent_data();
    void loadByContent();
    void emptyPathClears();
    void failedLoadKeepsThePicture();
    void cursorFiles_data();
    void cursorFiles();
    void cursorFromMissingFile();
    void picturesAreDecodedOnceUntilTheFileChanges();

private:
    QString write(const QString& name, const QByteArray& bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPicture::init() {
    m_dir = std::make_unique<QTemporaryDir>();
}

QString TestPicture::write(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir->filePath(name));
    // On failure the empty path returned makes the caller's check fail.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return file.fileName();
}

void TestPicture::loadByContent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("error");
    QTest::addColumn<QSize>("size");
    // Each row writes file but loads asked; an error of 0 means success with the given size.
    QTest::newRow("PNG in a .mxy file") << "l20059.mxy" << encoded(redImage(12, 7), "PNG") << "l20059.mxy" << 0
                                        << QSize(12, 7);
    QTest::newRow("BMP in a .mxy file") << "9lX001.mxy" << encoded(redImage(5, 9), "BMP") << "9lX001.mxy" << 0
                                        << QSize(5, 9);
    QTest::newRow("JPEG in a .mxy file") << "S20077.mxy" << encoded(redImage(8, 8), "JPEG") << "S20077.mxy" << 0
                                         << QSize(8, 8);
    // The name asked for differs only in letter case from the one written, and the load is still
    // expected to find the file.
    QTest::newRow("name in another letter case")
        << "L62011.MXY" << encoded(redImage(3, 3), "PNG") << "l62011.mxy" << 0 << QSize(3, 3);
    // The file written has another name, so the path asked for is missing and the error is 53.
    QTest::newRow("missing file: 53") << "other.mxy" << QByteArray("x") << "l20069.mxy" << 53 << QSize();
    QTest::newRow("text is no picture: 481")
        << "288905.mxy" << QByteArray("1宋体\r\n") << "288905.mxy" << 481 << QSize();
    // Only the first 30 bytes of a valid PNG are kept; the cut data must fail as no picture.
    QTest::newRow("cut PNG: 481") << "cut.mxy" << encoded(redImage(12, 7), "PNG").left(30) << "cut.mxy" << 481
                                  << QSize();
}

void TestPicture::loadByContent() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, asked);
    QFETCH(int, error);
    QFETCH(QSize, size);
    QVERIFY(!write(file, bytes).isEmpty());
    // Starting at -1 lets the comparison show that loadPicture writes the number on success too,
    // as 0.
    int number = -1;
    const auto picture = loadPicture(m_dir->filePath(asked), &number);
    QCOMPARE(number, error);
    QCOMPARE(picture.has_value(), error == 0);
    if (picture)
        QCOMPARE(picture->size(), size);
}

void TestPicture::emptyPathClears() {
    // An empty path is no error: it gives a present but null picture.
    const auto picture = loadPicture(QString());
    QVERIFY(picture);
    QVERIFY(picture->isNull());
}

void TestPicture::failedLoadKeepsThePicture() {
    Image image(nullptr, QStringLiteral("ImgLogo"));
    const QString good = write(QStringLiteral("l62009.mxy"), encoded(redImage(10, 4), "PNG"));
    QVERIFY(loadPictureInto(image, good));
    int error = 0;
    // The failed load returns false and reports 53, and the next check shows the image keeps the
    // 10 x 4 picture from before.
    QVERIFY(!loadPictureInto(image, m_dir->filePath(QStringLiteral("missing.mxy")), &error));
    QCOMPARE(error, 53);
    QCOMPARE(image.Picture().size(), QSize(10, 4));
}

void TestPicture::cursorFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("alphas"); // alpha at (0, 0), (15, 0) and (15, 5)
    QTest::newRow("cursor with a PNG image") << iconFile(2, 16, 16, 5, 7, encoded(redImage(16, 16), "PNG"))
                                             << QPoint(5, 7) << QSize(16, 16) << QList<int>{255, 255, 255};
    QTest::newRow("cursor with a 32-bit DIB and alpha")
        << iconFile(2, 16, 16, 1, 2, dib32(true)) << QPoint(1, 2) << QSize(16, 16) << QList<int>{255, 0, 0};
    QTest::newRow("32-bit DIB without alpha takes the mask")
        << iconFile(2, 16, 16, 0, 0, dib32(false)) << QPoint(0, 0) << QSize(16, 16) << QList<int>{};
    QTest::newRow("monochrome cursor: mask and inverted pixel")
        << iconFile(2, 16, 16, 15, 15, dib1()) << QPoint(15, 15) << QSize(16, 16) << QList<int>{255, 0, 0};
    QTest::newRow("palette index beyond the palette") << iconFile(2, 16, 16, 1, 1, dib4BadIndex()) << QPoint(1, 1)
                                                      << QSize(16, 16) << QList<int>{};
    QTest::newRow("icon: hot spot in the middle")
        << iconFile(1, 16, 16, 1, 32, dib32(true)) << QPoint(8, 8) << QSize(16, 16) << QList<int>{255, 0, 0};
    QTest::newRow("hot spot outside the image is kept inside")
        << iconFile(2, 16, 16, 40, 40, dib1()) << QPoint(15, 15) << QSize(16, 16) << QList<int>{255, 0, 0};
    QTest::newRow("plain picture: hot spot in the middle")
        << encoded(redImage(10, 6), "PNG") << QPoint(5, 3) << QSize(10, 6) << QList<int>{};
    // The file is cut at 60 bytes, before the 40-byte bitmap header that starts at 22 has ended,
    // so loading fails; an invalid QSize marks rows expected to fail.
    QTest::newRow("cut cursor") << iconFile(2, 16, 16, 1, 1, dib1()).left(60) << QPoint() << QSize() << QList<int>{};
    QTest::newRow("entry beyond the file")
        << iconFile(2, 16, 16, 1, 1, QByteArray()).left(22) << QPoint() << QSize() << QList<int>{};
}

void TestPicture::cursorFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QPoint, hotSpot);
    QFETCH(QSize, size);
    QFETCH(QList<int>, alphas);
    const auto cursor = loadCursorFile(write(QStringLiteral("ico03.CUR"), bytes));
    // Rows with a valid size expect a cursor; the others expect none.
    QCOMPARE(cursor.has_value(), size.isValid());
    if (!cursor)
        return;
    QCOMPARE(cursor->hotSpot(), hotSpot);
    const QImage image = cursor->pixmap().toImage();
    QCOMPARE(image.size(), size);
    const QList<QPoint> points{{0, 0}, {15, 0}, {15, 5}};
    for (int i = 0; i < alphas.size(); ++i)
        QCOMPARE(qAlpha(image.pixel(points[i])), alphas[i]);
}

void TestPicture::cursorFromMissingFile() {
    QVERIFY(!loadCursorFile(m_dir->filePath(QStringLiteral("ico99.CUR"))));
}

// A picture shown again is the decoded one kept from before; a file replaced (as an update does) or
// rewritten in place is decoded afresh, and a file that became unreadable fails as before.
void TestPicture::picturesAreDecodedOnceUntilTheFileChanges() {
    clearPictureCache();
    const QString path = write(QStringLiteral("p.mxy"), encoded(redImage(8, 8), "PNG"));
    const auto first = loadPicture(path);
    const auto again = loadPicture(path);
    QVERIFY(first && again);
    // A second load of an unchanged file returns the same pixmap, so the cache keys match and one
    // entry is kept.
    QCOMPARE(again->cacheKey(), first->cacheKey());
    QCOMPARE(pictureCacheCount(), 1);

    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    // Removing the file first makes this a new file, as when a file is replaced rather than
    // written over.
    QVERIFY(QFile::remove(path));
    write(QStringLiteral("p.mxy"), encoded(blue, "PNG"));
    const auto replaced = loadPicture(path);
    QVERIFY(replaced && replaced->cacheKey() != first->cacheKey());
    // The blue pixel shows the new content was decoded, not the cached red picture.
    QCOMPARE(replaced->toImage().pixel(0, 0), QColor(Qt::blue).rgb());

    // Writing over the file in place with bytes that are no picture must fail, not return the
    // cached blue picture.
    write(QStringLiteral("p.mxy"), QByteArray("no picture"));
    int error = 0;
    QVERIFY(!loadPicture(path, &error));
    QCOMPARE(error, kErrInvalidPicture);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
