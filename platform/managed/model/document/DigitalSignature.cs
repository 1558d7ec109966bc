using System;
using System.Formats.Asn1;
using System.IO;
using System.Security.Cryptography;
using System.Security.Cryptography.X509Certificates;
using System.Text;

namespace Zelkor.Zeduva
{
    /// <summary>A signature made from a certificate; it is valid when the certificate holds data. It
    /// lies where the signatures that hold it lie. It keeps the signer's public certificate only:
    /// made from a key store, or from a certificate with its private key beside it, it reads the
    /// certificate out of it (a store with the password) then and keeps neither the private key nor
    /// the password, so no saved deck holds them.</summary>
    // The password of the key store, which no deck keeps any more.
    [NoLongerSaved("DigitalSignature.Password")]
    public partial class DigitalSignature : IDigitalSignature, IHeld<DigitalSignatureCollection>, IRestored
    {
        /// <summary>The signatures that hold it, or null.</summary>
        [field: Link]
        internal DigitalSignatureCollection Owner { get; set; }

        DigitalSignatureCollection IHeld<DigitalSignatureCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        /// <summary>From a certificate's data, read as a file is (with no password) and kept as the
        /// certificate in it alone: a key store gives its certificate where it opens with no password
        /// and is refused where it needs one, a certificate in DER or PEM (its private key beside it or
        /// not) gives its DER bytes, and data in PEM or DER that holds no certificate (a private key
        /// alone) is refused. Data of none of these forms is kept as given.</summary>
        public DigitalSignature(byte[] certificate)
        {
            if (certificate == null) throw new ArgumentNullException(nameof(certificate));
            Certificate = Read(certificate, null, out byte[] kept) switch
            {
                Reading.Certificate => kept,
                Reading.SealedStore => throw new ArgumentException(
                    "The certificate data is a key store that opens only with its password: " +
                    "make the signature from its file and password.", nameof(certificate)),
                Reading.UnreadableCertificate => throw new ArgumentException(
                    "The certificate data holds a certificate that cannot be read.", nameof(certificate)),
                Reading.NoCertificate => throw new ArgumentException(
                    "The certificate data holds neither a key store nor a certificate.", nameof(certificate)),
                _ => certificate,
            };
            SignTime = DateTime.UtcNow;
        }

        /// <summary>From a key store file (PKCS #12) opened with its password, whose certificate it
        /// keeps; a wrong password is refused. A file of a certificate alone, in DER or PEM (its
        /// private key beside it or not), is kept as that certificate's DER bytes, and the password
        /// opens nothing; any other file is refused.</summary>
        public DigitalSignature(string filePath, string password)
        {
            byte[] data = FilePaths.Read(filePath, nameof(filePath));
            Certificate = Read(data, password, out byte[] kept) switch
            {
                Reading.Certificate => kept,
                Reading.SealedStore => throw new InvalidPasswordException($"The password does not open the key store '{filePath}'."),
                Reading.UnreadableCertificate => throw new ArgumentException(
                    $"The file '{filePath}' holds a certificate that cannot be read.", nameof(filePath)),
                _ => throw new ArgumentException(
                    $"The file '{filePath}' holds neither a key store nor a certificate.", nameof(filePath)),
            };
            SignTime = DateTime.UtcNow;
        }

        public object Certificate { get; private set; }
        public bool IsValid => Certificate is byte[] data && data.Length > 0;
        public DateTime SignTime { get; }
        public string Comments { get; set; }

        /// <summary>A signature of an earlier build that kept a whole key store, or a certificate in
        /// PEM with its private key, keeps the certificate in it alone: a store's where it opens
        /// without a password (no deck kept the password), and none where it does not or the data
        /// holds no certificate (a private key alone); the next save holds no private key. Data of
        /// none of the forms certificates and keys come in is kept as it is.</summary>
        void IRestored.Restored()
        {
            if (Certificate is byte[] data && Read(data, null, out byte[] kept) != Reading.Other)
                Certificate = kept ?? Array.Empty<byte>();
        }

        /// <summary>What the data a signature is made from reads as.</summary>
        private enum Reading
        {
            /// <summary>A key store that opens with the password, or a certificate.</summary>
            Certificate,
            /// <summary>A key store that the password does not open.</summary>
            SealedStore,
            /// <summary>Data that tells it is a certificate but cannot be read as one.</summary>
            UnreadableCertificate,
            /// <summary>Data in PEM or DER that holds no certificate, such as a private key alone.</summary>
            NoCertificate,
            /// <summary>Data of none of the forms certificates and keys come in.</summary>
            Other,
        }

        /// <summary>Reads the data a signature is made from, as the constructors and a load do: a key
        /// store (PKCS #12) is opened with the password, and a certificate in DER or PEM is read
        /// whether a private key lies beside it or not; the certificate given back is the public
        /// certificate's DER bytes alone.</summary>
        private static Reading Read(byte[] data, string password, out byte[] certificate)
        {
            certificate = null;
            if (data.Length == 0) return Reading.Other;
            switch (ContentType(data))
            {
                case X509ContentType.Pkcs12:
                    certificate = PublicCertificate(data, password);
                    return certificate != null ? Reading.Certificate : Reading.SealedStore;
                case X509ContentType.Cert:
                    certificate = OnlyCertificate(data);
                    return certificate != null ? Reading.Certificate : Reading.UnreadableCertificate;
                default:
                    return IsPem(data) || StartsWithSequence(data) ? Reading.NoCertificate : Reading.Other;
            }
        }

        private static X509ContentType ContentType(byte[] data)
        {
            try
            {
                return X509Certificate2.GetCertContentType(data);
            }
            catch (CryptographicException)
            {
                return X509ContentType.Unknown;
            }
        }

        /// <summary>Whether the data holds a PEM block (a private key, a certificate request, ...).</summary>
        private static bool IsPem(byte[] data) => PemEncoding.TryFind(Encoding.Latin1.GetString(data), out _);

        /// <summary>Whether the data begins with a whole DER sequence, the form private keys and the
        /// other structures of the X.509 family take.</summary>
        private static bool StartsWithSequence(byte[] data) =>
            AsnDecoder.TryReadEncodedValue(data, AsnEncodingRules.BER, out Asn1Tag tag, out _, out _, out _) &&
            tag.HasSameClassAndValue(Asn1Tag.Sequence);

        /// <summary>The public certificate of the key store (its signer's), or null where the password
        /// does not open it. The private key is loaded for that moment alone, never into a key store
        /// of the system.</summary>
        private static byte[] PublicCertificate(byte[] keyStore, string password)
        {
            try
            {
                using X509Certificate2 signer = X509CertificateLoader.LoadPkcs12(keyStore, password, X509KeyStorageFlags.EphemeralKeySet);
                return signer.Export(X509ContentType.Cert);
            }
            catch (CryptographicException)
            {
                return null;
            }
        }

        private static byte[] OnlyCertificate(byte[] data)
        {
            try
            {
                using X509Certificate2 certificate = X509CertificateLoader.LoadCertificate(data);
                return certificate.RawData;
            }
            catch (CryptographicException)
            {
                return null;
            }
        }
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>A presentation's digital signatures: a list that the wrappers index, count and walk.</summary>
    public partial class DigitalSignatureCollection : HoldingCollection<IDigitalSignature, DigitalSignatureCollection>,
        IDigitalSignatureCollection, IPart
    {
        /// <summary>The presentation whose signatures these are, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
