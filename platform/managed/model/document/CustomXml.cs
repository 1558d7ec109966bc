using System;
using System.IO;
using System.Linq;
using System.Text;
using System.Xml.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>A custom XML part: its data as UTF-8 bytes, read and written as a string too, and the
    /// collection it belongs to, from which <see cref="Remove"/> takes it.</summary>
    public partial class CustomXmlPart : ICustomXmlPart, IHeld<CustomXmlPartCollection>
    {
        internal CustomXmlPart(CustomXmlPartCollection owner, byte[] data)
        {
            Owner = owner;
            XmlData = data;
        }

        /// <summary>The collection that holds the part, or null once it is taken out.</summary>
        [field: Link]
        internal CustomXmlPartCollection Owner { get; set; }

        CustomXmlPartCollection IHeld<CustomXmlPartCollection>.Owner { get => Owner; set => Owner = value; }

        [NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public byte[] XmlData { get; set; }

        public string XmlAsString
        {
            get => XmlData == null ? null : Encoding.UTF8.GetString(XmlData);
            set => XmlData = value == null ? null : Utf8Text.Bytes(value);
        }

        public Guid ItemId { get; set; } = Guid.NewGuid();

        /// <summary>The namespaces that the root element declares; none when the data is not XML.</summary>
        public string[] NamespaceSchemas
        {
            get
            {
                try
                {
                    var root = XDocument.Parse(XmlAsString ?? "").Root;
                    return root.Attributes().Where(a => a.IsNamespaceDeclaration).Select(a => a.Value).ToArray();
                }
                catch (System.Xml.XmlException)
                {
                    return Array.Empty<string>();
                }
            }
        }

        public void Remove() => Owner?.Remove(this);
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>The custom XML parts of custom data, in the order they were added; they lie where the
    /// custom data lies.</summary>
    public partial class CustomXmlPartCollection : HoldingCollection<ICustomXmlPart, CustomXmlPartCollection>,
        ICustomXmlPartCollection, IPart
    {
        /// <summary>The custom data that holds the parts, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public ICustomXmlPart Add(byte[] xmlData) => Added(xmlData ?? throw new ArgumentNullException(nameof(xmlData)));

        public ICustomXmlPart Add(string xmlString) =>
            Added(Utf8Text.Bytes(xmlString ?? throw new ArgumentNullException(nameof(xmlString))));

        public ICustomXmlPart Add(Stream inputStream)
        {
            if (inputStream == null) throw new ArgumentNullException(nameof(inputStream));
            return Added(StreamData.Rest(inputStream));
        }

        private ICustomXmlPart Added(byte[] data)
        {
            var part = new CustomXmlPart(this, data);
            base.Add(part);
            return part;
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;
    }
}
