using System;
using System.IO;

namespace Zelkor.Zeduva.Import
{
    /// <summary>
    /// How the library's resolvers find an outside resource: a relative URI is taken against the
    /// base URI (an absolute one stands as it is), and an absolute URI of a file that exists opens
    /// that file for reading. Other resources (another scheme, a missing file) give no stream:
    /// nothing is fetched from a network.
    /// </summary>
    internal static class UriResolution
    {
        public static string Resolve(string base_uri, string relative_uri)
        {
            if (relative_uri == null) throw new ArgumentNullException(nameof(relative_uri));
            // A path from the root ("/root.css") is read as a file's address where no base is given
            // (Uri takes it so on Unix); with a base, it is a path on the base's host.
            if (Uri.TryCreate(relative_uri, UriKind.Absolute, out var absolute) &&
                !(absolute.IsFile && relative_uri.StartsWith('/') && !string.IsNullOrEmpty(base_uri)))
                return absolute.AbsoluteUri;
            if (string.IsNullOrEmpty(base_uri))
                throw new ArgumentException("A relative URI needs a base URI.", nameof(base_uri));
            return new Uri(new Uri(base_uri, UriKind.Absolute), relative_uri).AbsoluteUri;
        }

        public static Stream Open(string absolute_uri)
        {
            if (absolute_uri == null) throw new ArgumentNullException(nameof(absolute_uri));
            var uri = new Uri(absolute_uri, UriKind.Absolute);
            if (!uri.IsFile || !FilePaths.IsFile(uri.LocalPath, nameof(absolute_uri))) return null;
            return FilePaths.Open(uri.LocalPath, nameof(absolute_uri), FileMode.Open, FileAccess.Read);
        }
    }

    /// <summary>The library's resolver of the resources that an imported document refers to.</summary>
    public partial class ExternalResourceResolver : IExternalResourceResolver, IApart
    {
        public ExternalResourceResolver() { }

        public string ResolveUri(string base_uri, string relative_uri) => UriResolution.Resolve(base_uri, relative_uri);

        public Stream GetEntity(string absolute_uri) => UriResolution.Open(absolute_uri);
    }

    /// <summary>The library's resolver of the resources that imported HTML refers to.</summary>
    public partial class HtmlExternalResolver : IHtmlExternalResolver, IApart
    {
        public HtmlExternalResolver() { }

        public string ResolveUri(string base_uri, string relative_uri) => UriResolution.Resolve(base_uri, relative_uri);

        public Stream GetEntity(string absolute_uri) => UriResolution.Open(absolute_uri);

        public IExternalResourceResolver AsIExternalResourceResolver => this;
    }
}
