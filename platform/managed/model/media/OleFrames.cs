using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A graphic frame that holds an OLE object: embedded (a file's bytes and extension, which can
    /// be replaced) or linked by the path of a file, with the object's programmatic identifier and
    /// name, whether it shows as an icon and updates by itself, and the picture fill and title of
    /// the picture that stands in for it. The object is kept, never run or drawn.
    /// </summary>
    public partial class OleObjectFrame : GraphicalObject, IOleObjectFrame
    {
        private PictureFillFormat substitutePicture;

        /// <summary>A frame that embeds the given data.</summary>
        internal OleObjectFrame(IOleEmbeddedDataInfo data_info)
        {
            substitutePicture = new PictureFillFormat(this);
            EmbeddedData = data_info;
        }

        /// <summary>A frame of an object of the given class linked to the file at the path.</summary>
        internal OleObjectFrame(string class_name, string path)
        {
            substitutePicture = new PictureFillFormat(this);
            ObjectProgId = class_name;
            LinkPathLong = path;
        }

        public IPictureFillFormat SubstitutePictureFormat => substitutePicture;

        public string SubstitutePictureTitle { get; set; }

        public string ObjectName { get; set; }

        public string ObjectProgId { get; set; }

        public IOleEmbeddedDataInfo EmbeddedData { get; private set => Parts.Store(this, ref field, value); }

        /// <summary>Embeds the data in place of what the frame held.</summary>
        public void SetEmbeddedData(IOleEmbeddedDataInfo embedded_data) =>
            EmbeddedData = embedded_data ?? throw new ArgumentNullException(nameof(embedded_data));

        public string LinkPathLong { get; set; }

        /// <summary>The file name of the linked path.</summary>
        public string LinkFileName => LinkPathLong == null ? null : Path.GetFileName(LinkPathLong);

        /// <summary>The linked path as given when it is relative; a full path is looked for beside
        /// the presentation, by its file name.</summary>
        public string LinkPathRelative =>
            LinkPathLong == null || !Path.IsPathRooted(LinkPathLong) ? LinkPathLong : LinkFileName;

        /// <summary>The name the embedded file is kept under: "oleObject" with the data's extension.</summary>
        public string EmbeddedFileName
        {
            get
            {
                if (EmbeddedData == null) return null;
                string extension = EmbeddedData.EmbeddedFileExtension?.TrimStart('.');
                return string.IsNullOrEmpty(extension) ? "oleObject" : "oleObject." + extension;
            }
        }

        /// <summary>What an icon of the object says: its name, else its embedded file's name.</summary>
        public string EmbeddedFileLabel => EmbeddedData == null ? null : ObjectName ?? EmbeddedFileName;

        public bool IsObjectIcon { get; set; }

        /// <summary>Whether the frame holds no data of its own and names a file instead.</summary>
        public bool IsObjectLink => EmbeddedData == null && !string.IsNullOrEmpty(LinkPathLong);

        public bool UpdateAutomatic { get; set; }

        public IGraphicalObject AsIGraphicalObject => this;

        public override string ToString() => EmbeddedData != null
            ? $"OLE object {EmbeddedFileName}, {EmbeddedData.EmbeddedFileData?.Length ?? 0} bytes"
            : $"OLE object {ObjectProgId}, {LinkPathLong}";
    }
}

namespace Zelkor.Zeduva.DOM.Ole
{
    /// <summary>The data of an object to embed: a copy of the file's bytes and the file's extension.</summary>
    public partial class OleEmbeddedDataInfo : IOleEmbeddedDataInfo
    {
        public OleEmbeddedDataInfo() { }

        public OleEmbeddedDataInfo(byte[] embedded_file_data, string embedded_file_extension)
        {
            EmbeddedFileData = (byte[])embedded_file_data?.Clone();
            EmbeddedFileExtension = embedded_file_extension;
        }

        public byte[] EmbeddedFileData { get; }

        public string EmbeddedFileExtension { get; }

        public override string ToString() => $"{EmbeddedFileData?.Length ?? 0} bytes {EmbeddedFileExtension}";
    }
}
