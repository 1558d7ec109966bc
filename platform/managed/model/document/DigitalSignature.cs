using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>A signature made from a certificate; it is valid when the certificate holds data. It
    /// lies where the signatures that hold it lie.</summary>
    // The password of the key store, which no deck keeps any more.
    [NoLongerSaved("DigitalSignature.Password")]
    public partial class DigitalSignature : IDigitalSignature, IHeld<DigitalSignatureCollection>
    {
        /// <summary>The signatures that hold it, or null.</summary>
        [field: Link]
        internal DigitalSignatureCollection Owner { get; set; }

        DigitalSignatureCollection IHeld<DigitalSignatureCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public DigitalSignature(byte[] certificate)
        {
            Certificate = certificate ?? throw new ArgumentNullException(nameof(certificate));
            SignTime = DateTime.UtcNow;
        }

        /// <summary>From a certificate file. The password that protects it is kept nowhere: the model
        /// signs nothing with the certificate, and a deck saved would hold the password in the clear.</summary>
        public DigitalSignature(string filePath, string password) : this(File.ReadAllBytes(FilePaths.Exact(filePath, nameof(filePath)))) { }

        public object Certificate { get; }
        public bool IsValid => Certificate is byte[] data && data.Length > 0;
        public DateTime SignTime { get; }
        public string Comments { get; set; }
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
