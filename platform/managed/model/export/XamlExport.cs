using System;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace Zelkor.Zeduva.Export.Xaml
{
    /// <summary>XAML save options. A new object comes with a saver that writes each file to the file
    /// system under its path; it may be replaced or cleared.</summary>
    public partial class XamlOptions
    {
        public IXamlOutputSaver OutputSaver { get; set => Parts.Store(this, ref field, value); } = new FileXamlSaver();
    }

    /// <summary>Writes each file it is given to the file system under its path, making the folders
    /// the path names.</summary>
    public sealed class FileXamlSaver : IXamlOutputSaver, IApart
    {
        public void Save(string path, byte[] data)
        {
            if (path == null) throw new ArgumentNullException(nameof(path));
            if (data == null) throw new ArgumentNullException(nameof(data));
            FilePaths.MakeFolders(path, nameof(path));
            FilePaths.Replace(path, nameof(path), data);
        }
    }

    /// <summary>
    /// A presentation saved as XAML: one file "slide<n>.xaml" for each slide, n its position in the
    /// deck, handed to the options' output saver in slide order; hidden slides only when the options
    /// ask for them. The model renders nothing: a file holds the model's line for a format it
    /// cannot render (the mark, "XAML", the slide's position and the options' settings, see
    /// <see cref="SavedOptions"/>).
    /// </summary>
    internal static class XamlExport
    {
        /// <summary>Makes every file, polling between slides, before the saver is given the first.</summary>
        internal static void Save(IEnumerable<ISlide> slides, IXamlOptions options, Action poll)
        {
            if (options == null) throw new ArgumentNullException(nameof(options));
            IXamlOutputSaver saver = options.OutputSaver ??
                throw new InvalidOperationException("The XAML options name no output saver.");
            var files = new List<(string Path, byte[] Data)>();
            int position = 0;
            foreach (ISlide slide in slides)
            {
                poll();
                position++;
                if (slide.Hidden && !options.ExportHiddenZeduva) continue;
                string text = Presentation.SavedMark + " XAML " + position + SavedOptions.Describe(options) + "\n";
                files.Add(("slide" + position + ".xaml", Encoding.UTF8.GetBytes(text)));
            }
            foreach (var (path, data) in files) saver.Save(path, data);
        }
    }
}
