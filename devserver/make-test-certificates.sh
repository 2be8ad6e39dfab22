#!/bin/sh
# Makes the stand-in's HTTPS identity at build time: a certificate authority of its own and a
# server certificate for 127.0.0.1 alone, signed by it. The authority's key is deleted once it
# has signed, and no key is ever committed. The app trusts ca.pem only when told to
# (PELIVO_TRUSTED_CA_FILE).
set -eu
openssl=$1
dir=$2
mkdir -p "$dir"
cd "$dir"
"$openssl" req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -keyout ca.key -out ca.pem \
  -subj "/CN=Pelivo stand-in test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
  2>/dev/null
"$openssl" req -newkey rsa:2048 -nodes -sha256 -keyout server.key -out server.csr \
  -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
  > server.ext
"$openssl" x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -sha256 \
  -days 3650 -extfile server.ext -out server.pem 2>/dev/null
chmod 600 server.key
rm -f ca.key ca.srl server.csr server.ext
