#pragma once
#include <QByteArray>
#include <QByteArrayView>

// True when `signature` is a valid Ed25519 signature of `message` by the key whose public half is
// `publicKeyPem` (a PEM "PUBLIC KEY" block). Any other kind of key, a damaged key or a signature
// of the wrong size is False.
bool VerifyEd25519Signature(QByteArrayView message, const QByteArray& signature, const QByteArray& publicKeyPem);
