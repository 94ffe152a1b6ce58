/*
 * Reads the sound clips from the program's resources as 16-bit samples and checks their loudness
 * and their ends, where a jump would be heard as a click.
 */
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

constexpr int sampleRate = 22050;

std::vector<int> samplesOf(const std::string& name) {
  QFile file(QString::fromStdString(":/sound/" + name + ".wav"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(name + " is missing");
  const QByteArray header = file.read(44);
  // Bytes 8 to 39 are the same for each clip; the lengths on either side vary, and the last must
  // match what follows the header.
  EXPECT_EQ(header.mid(8, 32).toHex(), "57415645666d742010000000010001002256000044ac00000200100064617461");
  EXPECT_EQ(qFromLittleEndian<qint32>(header.right(4).constData()), file.bytesAvailable());

  std::vector<int> samples;
  for (char bytes[2]; file.read(bytes, 2) == 2;) samples.push_back(qFromLittleEndian<qint16>(bytes));
  return samples;
}

// The largest distance from zero: -300 and 200 give 300. Needs at least one sample, since minmax
// has no answer for none.
int peakOf(std::span<const int> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

TEST(SoundClips, EffectsAreAudibleLeaveHeadroomAndDoNotClick) {
  for (int id = 0; id <= 8; ++id) {
    SCOPED_TRACE(id);
    const auto samples = samplesOf(fmt::format("effect_{}", id));
    EXPECT_GT(peakOf(samples), 5000);
    EXPECT_LT(peakOf(samples), 22000);
    EXPECT_NEAR(samples.front(), 0, 20);
    EXPECT_NEAR(samples.back(), 0, 20);
  }
}

TEST(SoundClips, MusicIsQuietAndLoopsWithoutASeam) {
  for (int id = 0; id <= 2; ++id) {
    SCOPED_TRACE(id);
    const auto samples = samplesOf(fmt::format("music_{}", id));
    ASSERT_GE(samples.size(), 30u * sampleRate);
    EXPECT_LT(peakOf(samples), 16000);

    // The last notes still ring at the end, and the wave steps over the seam no further than it did just before.
    const auto ending = std::span(samples).last(200);
    std::vector<int> steps(ending.size());
    // The first output is a copy of the first sample, not a step, so subspan(1) below leaves it
    // out and compares the seam with the 199 real steps.
    std::adjacent_difference(ending.begin(), ending.end(), steps.begin());
    EXPECT_GT(peakOf(ending), 50);
    EXPECT_LE(std::abs(samples.front() - samples.back()), peakOf(std::span(steps).subspan(1)));
  }
}

}  // namespace
