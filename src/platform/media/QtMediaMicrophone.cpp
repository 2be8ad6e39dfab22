/*
 * Reads audio from a Qt source, converts it and hands it to the Microphone base, and can echo the
 * samples on the default output. Captured bytes go from readCaptured through the converter to
 * deliverSamples; samples announced by samplesReady reach playBack, which writes them only while a
 * loop-back sink is open. startCapture and stopCapture build and tear down both the source and the
 * sink.
 */
#include "platform/media/QtMediaMicrophone.h"

#include <QMediaDevices>

namespace media {

QtMediaMicrophone::QtMediaMicrophone(int index, const QAudioDevice& device,
                                     DevicePermission& permission, QObject* parent)
    : Microphone(index, device.description(), permission, parent), device_(device) {
    connect(this, &Microphone::samplesReady, this, &QtMediaMicrophone::playBack);
}

QtMediaMicrophone::~QtMediaMicrophone() {
    closeLoopBack();
    // Called here because the base destructor could no longer reach this override.
    stopCapture();
}

QAudioFormat QtMediaMicrophone::outputFormat() const {
    QAudioFormat format;
    format.setSampleRate(sampleRate());
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void QtMediaMicrophone::startCapture() {
    const QAudioFormat wanted = outputFormat();
    const QAudioFormat format =
        device_.isFormatSupported(wanted) ? wanted : device_.preferredFormat();
    // The converter is told the format really in use, which may be the device's preferred one
    // instead of 16-bit mono.
    converter_.reset(format, sampleRate());
    source_ = std::make_unique<QAudioSource>(device_, format);
    captured_ = source_->start();
    if (captured_) {
        connect(captured_, &QIODevice::readyRead, this, &QtMediaMicrophone::readCaptured);
    }
    if (loopBack()) openLoopBack();
}

void QtMediaMicrophone::stopCapture() {
    closeLoopBack();
    if (source_) source_->stop();
    source_.reset();
    // The source owned this device, so the pointer must not outlive it; readCaptured checks for
    // null.
    captured_ = nullptr;
}

void QtMediaMicrophone::rateChanged() {
    if (!isActive()) return;
    // Source and sink keep the rate they were built with, so a new rate takes effect only by
    // rebuilding both.
    stopCapture();
    startCapture();
}

void QtMediaMicrophone::loopBackChanged() {
    if (!isActive()) return;
    if (loopBack()) {
        openLoopBack();
    } else {
        closeLoopBack();
    }
}

void QtMediaMicrophone::readCaptured() {
    if (!captured_) return;
    deliverSamples(converter_.convert(captured_->readAll()));
}

void QtMediaMicrophone::openLoopBack() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    // Without a fitting output, capture goes on and there is just no echo.
    if (output.isNull() || !output.isFormatSupported(outputFormat())) return;
    loopBackSink_ = std::make_unique<QAudioSink>(output, outputFormat());
    loopBackOut_ = loopBackSink_->start();
}

void QtMediaMicrophone::closeLoopBack() {
    if (loopBackSink_) loopBackSink_->stop();
    loopBackSink_.reset();
    loopBackOut_ = nullptr;
}

void QtMediaMicrophone::playBack(const QByteArray& pcm) {
    if (loopBackOut_) loopBackOut_->write(pcm);
}

}  // namespace media

// The meta-object lives with the class, so linking it pulls in no other class's.
#include "moc_QtMediaMicrophone.cpp"
